// The page's worker: the program in WebAssembly, run on the problem the page
// sends, so that the page stays responsive and a long run can be stopped
// (the page terminates this worker).
//   in:  {probleme: text, options: [strings]}
//   out: {sortie, erreur: bytes; statut: 0 … 255; json, svg: text or null}
importScripts('lemke.js');

const pret = creerLemke({ print() {}, printErr() {} });

// Runs `options` in a fresh /travail holding the problem as inputs.dat (the
// program's default file); returns the program's answer and the files
// `fichiers` read back (null when not written).
function executer(lemke, octets, options, fichiers, tableaux) {
  const FS = lemke.FS;
  FS.chdir('/');
  try {
    for (const nom of FS.readdir('/travail')) if (nom !== '.' && nom !== '..') FS.unlink('/travail/' + nom);
  } catch {
    FS.mkdir('/travail');
  }
  FS.chdir('/travail');
  FS.writeFile('/travail/inputs.dat', octets);
  const r = lemke.lancer(options, tableaux);
  const lus = {};
  for (const nom of fichiers) {
    try {
      lus[nom] = FS.readFile('/travail/' + nom, { encoding: 'utf8' });
    } catch {
      lus[nom] = null;
    }
  }
  return { sortie: new Uint8Array(r.sortie), erreur: new Uint8Array(r.erreur), statut: r.statut, lus };
}

onmessage = async (message) => {
  const lemke = await pret;
  const { probleme, options } = message.data;
  const octets = new TextEncoder().encode(probleme);
  // The run as the console shows it; then the same run again for its
  // events and its picture, its output left aside.
  const console = executer(lemke, octets, ['--no-pause', ...options], [], false);
  const evenements = executer(
    lemke,
    octets,
    ['--no-pause', ...options, '--quiet', '--json', 'run.json', '--svg', 'run.svg'],
    ['run.json', 'run.svg'],
    true,
  );
  postMessage({
    sortie: console.sortie,
    erreur: console.erreur,
    statut: console.statut,
    json: evenements.lus['run.json'],
    svg: evenements.lus['run.svg'],
  });
};
