// The web page's program (build-web/site, under node, as tests/web runs it)
// and the native one, side by side on the same problem files: for each run,
// the median wall time of each over REPETITIONS runs, taken in turns, and
// their ratio; the two outputs must be the same bytes.
//
//   node bench/web.mjs LEMKE SITE REPETITIONS NAME=FILE:OPTIONS ...
//
// The native time is that of the process less the median time of an empty
// one (/bin/true) started the same way, its output to /dev/null; the module's is that of one run in
// the loaded module (its start not counted), the output handed to
// JavaScript as bytes, as the page's worker gets it.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, openSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chargerLemke, executer } from '../tests/web/lemke-node.mjs';

const [lemkeNatif, site, repetitions, ...runs] = process.argv.slice(2);
const n = Number(repetitions);
const mediane = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];
const lemke = await chargerLemke(site);
const travail = mkdtempSync(path.join(tmpdir(), 'lemke-web-'));
const rien = openSync('/dev/null', 'w');

// Wall time (ms) of one run of the native `programme` in `dossier`, output
// discarded: a shell runs it kParTour times in a row (the start of a
// process from node costs more than the program's own start).
const kParTour = 5;
function natif(programme, args, dossier) {
  const boucle = `for i in $(seq ${kParTour}); do "$0" "$@"; done`;
  const debut = performance.now();
  spawnSync('bash', ['-c', boucle, programme, ...args], { cwd: dossier, stdio: ['ignore', rien, rien] });
  return (performance.now() - debut) / kParTour;
}

const vide = mediane(Array.from({ length: 2 * n }, () => natif('/bin/true', [], travail)));
console.log(`empty process: ${vide.toFixed(2)} ms (taken off the native times)`);
console.log('run                        native ms   web ms   web/native');
let differe = false;
for (const run of runs) {
  const [nom, reste] = run.split('=');
  const [fichier, options] = reste.split(':');
  const args = ['--no-pause', ...options.split(' ').filter((o) => o)];
  const probleme = readFileSync(fichier);
  writeFileSync(path.join(travail, 'inputs.dat'), probleme);
  const attendu = spawnSync(lemkeNatif, args, { cwd: travail, maxBuffer: 1 << 30 }).stdout;
  const obtenu = executer(lemke, probleme, args).sortie;
  if (!attendu.equals(obtenu)) {
    console.log(`${nom}: the outputs differ`);
    differe = true;
  }
  const tn = [], tw = [];
  for (let i = 0; i < n; ++i) {
    tn.push(natif(lemkeNatif, args, travail) - vide);
    const debut = performance.now();
    executer(lemke, probleme, args);
    tw.push(performance.now() - debut);
  }
  const [mn, mw] = [mediane(tn), mediane(tw)];
  console.log(`${nom.padEnd(26)} ${mn.toFixed(2).padStart(9)} ${mw.toFixed(2).padStart(8)} ${(mw / mn).toFixed(2).padStart(8)}×`);
}
rmSync(travail, { recursive: true });
process.exit(differe ? 1 : 0);
