// The WebAssembly program under node against the native program, byte for
// byte: every example and every end-to-end case, each with several option
// sets, standard output, standard error, exit status and the --json and
// --svg files; and the page's run of the same options (its events and
// picture beside), whose output must be the console's.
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
// Files whose numbers another C library could read or write otherwise: CR
// LF, a decimal comma, hexadecimal values, subnormals, "nan" and "inf",
// overflows in the pivots, values past 2^53, numbers whose shortest texts
// are long or in scientific notation, large shifts; a file that does not
// read, and no file at all.
const ecrits = {
  'cr-lf': '#type: flcp\r\n2\r\n\r\n\r\n2 1\r\n1 2\r\n\r\nq\r\n-1 -1\r\n',
  'virgule': '#type: flcp\n2\n\nM\n2,5 1\n1 2\n\nq\n-1 -1\n',
  'hexadecimal': '#type: flcp\n2\n\nM\n0x1.8p1 0X.8\n0x1p-2 0x10\n\nq\n-0x1p0 -0x1.00000000000018p0\n',
  'sous-normaux': '#type: flcp\n2\n\nM\n2 4.9406564584124654e-324\n2.2250738585072011e-308 2\n\nq\n-1 -1e-310\n',
  'nan': '#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 nan\n',
  'infini': '#type: flcp\n2\n\nM\n2 -Infinity\n1 2\n\nq\n-1 -1\n',
  'debordement': '#type: flcp\n2\n\nM\n1e308 -1e308\n-1e308 1e308\n\nq\n-1e308 -1e308\n',
  'grands-entiers': '#type: flcp\n2\n\nM\n9007199254740993 0.30000000000000001665334536937734810635447502136230468750\n1 2\n\nq\n-1 -1\n',
  'textes-courts': '#type: flcp\n3\n\nM\n1e20 1.5e-7 0.1\n123456789012345680000 2 1e21\n3 1e-5 7e22\n\nq\n-1e-5 -0.000123 -123456.789\n',
  'decalages': '#type: bimatrix\n2\n2\n\nA\n-1e300 2\n3 -4\n\nB\n-0.5 1e-5\n7 8\n',
  'jeu-cr-lf': '#type: bimatrix\r\n2\r\n3\r\n\r\nA\r\n1 2 3\r\n4 5 6\r\n\r\nB\r\n6 5 4\r\n3 2 1\r\n',
  'illisible': '#type: flcp\n2\n\nM\n2 x\n1 2\n\nq\n-1 -1\n',
};
for (const [nom, texte] of Object.entries(ecrits)) cas.push({ nom, probleme: Buffer.from(texte) });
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
  ['--gains'],
  ['--lang', 'en', '--explain'],
  ['--latex', 'run.tex'],
];
const fichiers = ['run.json', 'run.svg', 'run.tex'];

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
    // The page's own run: the same options with the step view's events and
    // picture written beside them, which leave the output the console's.
    if (!options.some((o) => ['--json', '--svg', '--check'].includes(o))) {
      const page = executer(lemke, probleme, [...args, '--json', 'run.json', '--svg', 'run.svg'], fichiers, true);
      if (!n.stdout.equals(page.sortie) || !n.stderr.equals(page.erreur) || n.status !== page.statut) {
        difference(`${quoi}: the page's run (with its events and picture)`);
        pareil = false;
      }
      // Its picture is the console's for the same options (its words in
      // the run's language too).
      const ici2 = mkdtempSync(path.join(os.tmpdir(), 'lemke-web-image-'));
      if (probleme !== null) writeFileSync(path.join(ici2, 'inputs.dat'), probleme);
      spawnSync(natif, [...args, '--svg', 'run.svg'], { cwd: ici2, input: '' });
      const image = existsSync(path.join(ici2, 'run.svg')) ? readFileSync(path.join(ici2, 'run.svg')) : null;
      const imagePage = page.fichiers['run.svg'] ? Buffer.from(page.fichiers['run.svg']) : null;
      if ((image === null) !== (imagePage === null) || (image && !image.equals(imagePage))) {
        difference(`${quoi}: the page's picture`);
        pareil = false;
      }
      rmSync(ici2, { recursive: true, force: true });
    }
    if (pareil) reussis++;
    else echoues++;
    rmSync(ici, { recursive: true, force: true });
  }
}
console.log(`web-node: ${reussis} passed, ${echoues} failed`);
process.exitCode = echoues ? 1 : 0;
