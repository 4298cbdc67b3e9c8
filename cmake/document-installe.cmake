# Writes CIBLE, the document SOURCE (README.md or docs/*.md) as it is
# installed: the README, the documents of docs/, the examples and the
# pictures stand in one folder, so the documents' links to the top of the
# source tree ("](../README.md)", "](../examples/...)") and the README's to
# docs/ ("](docs/guide.md)") point beside them; the pictures stay under
# images/.
file(READ ${SOURCE} texte)
string(REPLACE "](../" "](" texte "${texte}")
string(REPLACE "](docs/" "](" texte "${texte}")
file(WRITE ${CIBLE} "${texte}")
