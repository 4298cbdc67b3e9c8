# Writes CIBLE, the guide SOURCE (docs/guide.md) as it is installed: beside
# the README, the examples and its pictures in one folder, where its links to
# the top of the source tree ("](../README.md)", "](../examples/...)") point
# beside it ("](README.md)"); its pictures stay under images/.
file(READ ${SOURCE} texte)
string(REPLACE "](../" "](" texte "${texte}")
file(WRITE ${CIBLE} "${texte}")
