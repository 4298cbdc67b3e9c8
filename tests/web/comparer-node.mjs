// The WebAssembly program under node against the native program, byte for
// byte: every example and every end-to-end case, each with several option
// sets, standard output, standard error, exit status and the --json and
// --svg files.
//   node comparer-node.mjs NATIVE_PROGRAM SITE_FOLDER
// Prints one line per difference and "web-node: N passed, N failed".
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chargerLemke, executer } from './lemke-node.mjs';

const [natif, site] = process.argv.slice(2).map((p) => path.resolve(p));
const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const cas = [];
for (const dossier of ['examples', 'tests/bout_en_bout']) {
  for (const nom of readdirSync(path.join(racine, dossier)).sort()) {
    const fichier = path.join(racine, dossier, nom, 'inputs.dat');
    if (existsSync(fichier)) cas.push({ nom: `${dossier}/${nom}`, probleme: readFileSync(fichier) });
  }
}
// A file that does not read, and no file at all.
cas.push({ nom: 'illisible', probleme: Buffer.from('#type: flcp\n2\n\nM\n2 x\n1 2\n\nq\n-1 -1\n') });
cas.push({ nom: 'absent', probleme: null });

const jeux = [
  [],
  ['--explain'],
  ['--exact'],
  ['--lexico'],
  ['--quiet'],
  ['--check'],
  ['--label', '1'],
  ['--all'],
  ['--exact', '--all', '--explain'],
  ['--lexico', '--label', '2', '--explain'],
  ['--json', 'run.json', '--svg', 'run.svg'],
  ['--exact', '--json', 'run.json', '--svg', 'run.svg'],
  ['--all', '--json', 'run.json'],
];
const fichiers = ['run.json', 'run.svg'];

const lemke = await chargerLemke(site);
const travail = mkdtempSync(path.join(os.tmpdir(), 'lemke-web-'));
let reussis = 0;
let echoues = 0;
function difference(texte) {
  console.log(`differs: ${texte}`);
}
for (const { nom, probleme } of cas) {
  for (const options of jeux) {
    const args = ['--no-pause', ...options];
    rmSync(travail, { recursive: true, force: true });
    const ici = mkdtempSync(path.join(os.tmpdir(), 'lemke-web-cas-'));
    if (probleme !== null) writeFileSync(path.join(ici, 'inputs.dat'), probleme);
    const n = spawnSync(natif, args, { cwd: ici, input: '', maxBuffer: 1 << 28 });
    const w = executer(lemke, probleme, args, fichiers);
    const quoi = `${nom} ${options.join(' ')}`;
    let pareil = true;
    if (!n.stdout.equals(w.sortie)) { difference(`${quoi}: standard output`); pareil = false; }
    if (!n.stderr.equals(w.erreur)) { difference(`${quoi}: standard error`); pareil = false; }
    if (n.status !== w.statut) { difference(`${quoi}: status ${n.status} and ${w.statut}`); pareil = false; }
    for (const f of fichiers) {
      const chemin = path.join(ici, f);
      const attendu = existsSync(chemin) ? readFileSync(chemin) : null;
      const obtenu = w.fichiers[f] ? Buffer.from(w.fichiers[f]) : null;
      if ((attendu === null) !== (obtenu === null) || (attendu && !attendu.equals(obtenu))) {
        difference(`${quoi}: ${f}`);
        pareil = false;
      }
    }
    if (pareil) reussis++;
    else echoues++;
    rmSync(ici, { recursive: true, force: true });
  }
}
console.log(`web-node: ${reussis} passed, ${echoues} failed`);
process.exitCode = echoues ? 1 : 0;
