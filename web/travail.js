// The page's worker: the program in WebAssembly, run on the problem the page
// sends, so that the page stays responsive and a long run can be stopped
// (the page terminates this worker).
//   in:  {probleme: text, nom: the problem file's name (inputs.dat, or a
//         Gambit file's NAME.nfg, given on the command line), options:
//         [strings], fichiers: [names the options write]}
//   out: {sortie, erreur: bytes; statut: 0 … 255; json, svg: text or null;
//         lus: {name: text or null} for each of fichiers}
importScripts('lemke.js');

const pret = creerLemke({ print() {}, printErr() {} });

// Runs `options` in a fresh /travail holding the problem as `nom`
// (inputs.dat is the program's default file, another name is given after
// the options); returns the program's answer and the files `fichiers` read
// back (null when not written).
function executer(lemke, octets, nom, options, fichiers, pasAPas) {
  const FS = lemke.FS;
  FS.chdir('/');
  try {
    for (const nom of FS.readdir('/travail')) if (nom !== '.' && nom !== '..') FS.unlink('/travail/' + nom);
  } catch {
    FS.mkdir('/travail');
  }
  FS.chdir('/travail');
  FS.writeFile('/travail/' + nom, octets);
  const r = lemke.lancer(nom === 'inputs.dat' ? options : [...options, nom], pasAPas);
  const lus = {};
  for (const nom of fichiers) {
    try {
      lus[nom] = FS.readFile('/travail/' + nom, { encoding: 'utf8' });
    } catch {
      lus[nom] = null;
    }
  }
  return { sortie: r.sortie, erreur: r.erreur, statut: r.statut, lus };  // arrays of their own
}

onmessage = async (message) => {
  const lemke = await pret;
  const { probleme, options, fichiers = [] } = message.data;
  const nom = message.data.nom || 'inputs.dat';
  const octets = new TextEncoder().encode(probleme);
  // One run: the output as the console shows it for these options, the
  // events (with their tableaux) and the picture written beside it without a
  // line of their own.
  const console = ['--no-pause', ...options];
  let r = executer(lemke, octets, nom, [...console, '--json', 'run.json', '--svg', 'run.svg'],
    ['run.json', 'run.svg', ...fichiers], true);
  const json = r.lus['run.json'];
  const svg = r.lus['run.svg'];
  // The events and their tableaux take time and memory of their own: a run
  // they brought to the bound of either is run again alone, for the output
  // the console gives.
  if (json && /"limit":"--max-(seconds|memory)"/.test(json)) r = executer(lemke, octets, nom, console, fichiers, false);
  const lus = {};
  for (const nom of fichiers) lus[nom] = r.lus[nom];
  postMessage({ sortie: r.sortie, erreur: r.erreur, statut: r.statut, json, svg, lus });
};
