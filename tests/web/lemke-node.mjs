// The WebAssembly program (build-web/site/lemke.js) loaded under node, as
// the page's worker loads it: the problem text written to its in-memory file
// system, the command line run, standard output and the written files read
// back.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

// The module of the site folder `site`, ready to run.
export async function chargerLemke(site) {
  const require = createRequire(import.meta.url);
  const creerLemke = require(path.resolve(site, 'lemke.js'));
  // node has fetch, which cannot read a file path: the bytes are given.
  return creerLemke({
    wasmBinary: readFileSync(path.resolve(site, 'lemke.wasm')),
    print: () => {},
    printErr: () => {},
  });
}

// Runs `options` (an array) on the problem bytes `probleme` written as
// /travail/inputs.dat, the program started in /travail (its default file);
// `fichiers` names the files of the run to read back (relative to
// /travail); `pasAPas` runs it as the page does (the JSON with its tableaux,
// the files without a line of their own). Returns {sortie, erreur, statut,
// fichiers: {name: bytes|null}}.
export function executer(lemke, probleme, options, fichiers = [], pasAPas = false) {
  const FS = lemke.FS;
  FS.chdir('/');
  try {
    for (const nom of FS.readdir('/travail')) if (nom !== '.' && nom !== '..') FS.unlink('/travail/' + nom);
  } catch {
    FS.mkdir('/travail');
  }
  FS.chdir('/travail');
  if (probleme !== null) FS.writeFile('/travail/inputs.dat', probleme);
  const r = lemke.lancer(options, pasAPas);
  const lus = {};
  for (const nom of fichiers) {
    try {
      lus[nom] = FS.readFile('/travail/' + nom);
    } catch {
      lus[nom] = null;
    }
  }
  // Buffers over the module's arrays (already copies of their own), not copies again.
  const tampon = (octets) => Buffer.from(octets.buffer, octets.byteOffset, octets.byteLength);
  return { sortie: tampon(r.sortie), erreur: tampon(r.erreur), statut: r.statut, fichiers: lus };
}
