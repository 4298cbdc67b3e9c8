// The web page in a real browser: Debian's chromium, headless, driven by
// Playwright, the site served by python3's http.server on 127.0.0.1. Each
// case opens the page, runs a problem with options, and checks the trace
// panel against the native program's output, the status, the step view's
// entering and leaving variables and highlights, the picture, an invalid
// file's error lines, the stop of a long run and the link to the problem.
//   node navigateur.mjs NATIVE_PROGRAM SITE_FOLDER SCREENSHOTS_FOLDER
// (playwright-core is looked up from the current folder.) Prints one line
// per failure and "web-browser: N passed, N failed".
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [natif, site, captures] = process.argv.slice(2).map((p) => path.resolve(p));
const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { chromium } = createRequire(path.join(process.cwd(), 'x.js'))('playwright-core');
mkdirSync(captures, { recursive: true });

// ------------------------------------------------------------ the native program

// The native run of `options` on the problem bytes: its output, status and
// JSON events (with --json run.json added, in a second run).
function executerNatif(probleme, options) {
  const ici = mkdtempSync(path.join(os.tmpdir(), 'lemke-navigateur-'));
  try {
    writeFileSync(path.join(ici, 'inputs.dat'), probleme);
    const r = spawnSync(natif, ['--no-pause', ...options], { cwd: ici, input: '' });
    spawnSync(natif, ['--no-pause', ...options, '--quiet', '--json', 'run.json', '--svg', 'run.svg'], {
      cwd: ici,
      input: '',
    });
    const json = path.join(ici, 'run.json');
    const pivots = existsSync(json)
      ? readFileSync(json, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l)).filter((e) => e.event === 'pivot')
      : [];
    return { sortie: r.stdout.toString('utf8'), statut: r.status, pivots, image: existsSync(path.join(ici, 'run.svg')) };
  } finally {
    rmSync(ici, { recursive: true, force: true });
  }
}
const exemple = (nom) => readFileSync(path.join(racine, 'examples', nom, 'inputs.dat'));
function nomVariable(k, N) {
  if (k === 2 * N) return 'z0';
  return k < N ? 'w_' + k : 'z_' + (k - N);
}

// ------------------------------------------------------------ the server and the browser

function serveur() {
  return new Promise((resoudre, rejeter) => {
    const p = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '-d', site, '0'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let lu = '';
    p.stdout.on('data', (d) => {
      lu += d;
      const m = lu.match(/port (\d+)/);
      if (m) resoudre({ processus: p, adresse: `http://127.0.0.1:${m[1]}/` });
    });
    p.on('exit', (code) => rejeter(new Error(`http.server ended (${code}): ${lu}`)));
    setTimeout(() => rejeter(new Error('http.server did not start')), 10000);
  });
}

const executable = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const { processus, adresse } = await serveur();
const navigateur = await chromium.launch({
  executablePath: executable,
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const contexte = await navigateur.newContext({ viewport: { width: 1400, height: 1000 } });
contexte.setDefaultTimeout(15000);
// Stopped from outside (check.sh's time limit): the browser and the server
// end with the test.
process.on('SIGTERM', async () => {
  processus.kill();
  await navigateur.close().catch(() => {});
  process.exit(124);
});

let reussis = 0;
let echoues = 0;
async function cas(nom, corps) {
  const page = await contexte.newPage();
  const messages = [];
  page.on('pageerror', (e) => messages.push(String(e)));
  try {
    await corps(page);
    if (messages.length) throw new Error('page errors: ' + messages.join('; '));
    reussis++;
  } catch (e) {
    echoues++;
    console.log(`failed: ${nom}: ${e.message}`);
  } finally {
    await page.screenshot({ path: path.join(captures, nom.replace(/[^A-Za-z0-9_.-]+/g, '_') + '.png'), fullPage: true });
    await page.close();
  }
}
function egal(obtenu, attendu, quoi) {
  if (obtenu !== attendu) {
    throw new Error(`${quoi}: ${JSON.stringify(obtenu).slice(0, 300)} instead of ${JSON.stringify(attendu).slice(0, 300)}`);
  }
}

// Waits for the end of the run under way; returns the status shown.
async function finDuCalcul(page) {
  await page.waitForFunction(() => !document.getElementById('lancer').disabled && document.getElementById('statut').dataset.statut !== undefined, null, { timeout: 20000 });
  return Number(await page.getAttribute('#statut', 'data-statut'));
}

// The trace panel and the status against the native run.
async function commeLeNatif(page, natif) {
  const statut = await finDuCalcul(page);
  egal(await page.textContent('#trace'), natif.sortie, 'trace');
  egal(statut, natif.statut, 'status');
}

// The step view at pivot i against the native run's pivot i: its title's
// variables, the entering column's header and the pivot cell's row.
async function pasCommeLeNatif(page, natif, i) {
  const p = natif.pivots[i];
  const N = p.basis.length;
  const entre = nomVariable(p.entering, N);
  const sort = nomVariable(p.leaving, N);
  egal(await page.getAttribute('#etape', 'data-entrant'), entre, `pivot ${i + 1}: entering`);
  egal(await page.getAttribute('#etape', 'data-sortant'), sort, `pivot ${i + 1}: leaving`);
  egal(await page.inputValue('#curseur'), String(i), `pivot ${i + 1}: slider`);
  const marques = await page.$$eval('#avant td.pivot', (tds) =>
    tds.map((td) => {
      const tr = td.parentElement;
      const table = tr.closest('table');
      return {
        colonne: table.tHead.rows[0].cells[td.cellIndex].textContent,
        ligne: tr.cells[0].textContent,
        rangee: tr.sectionRowIndex,
      };
    }),
  );
  egal(JSON.stringify(marques), JSON.stringify([{ colonne: entre, ligne: sort, rangee: p.row }]), `pivot ${i + 1}: pivot cell`);
  egal(await page.$$eval('#apres tbody tr.sortant th', (th) => th.map((x) => x.textContent).join()), entre, `pivot ${i + 1}: row after`);
  if (p.ratios) {
    egal(await page.$$eval('#rapports li', (li) => li.length), p.ratios.length, `pivot ${i + 1}: ratios`);
  }
}

async function imagePresente(page, attendue) {
  if (!attendue) {
    egal(await page.isHidden('#section-image'), true, 'no picture');
    return;
  }
  await page.waitForFunction(() => document.getElementById('image').complete && document.getElementById('image').naturalWidth > 0);
  egal(await page.isVisible('#image'), true, 'picture shown');
}

// ------------------------------------------------------------ the cases

// Opened by the address, run with options, stepped through with the
// buttons, the slider and the arrow keys.
const parAdresse = [
  ['flcp-walkthrough', []],
  ['flcp-walkthrough', ['--exact', '--explain']],
  ['flcp-2x2', ['--lexico']],
  ['game-matching-pennies', []],
  ['game-battle-of-the-sexes', ['--label', '2']],
  ['game-3x2-three-equilibria', ['--all']],
  ['game-degenerate-cycling', ['--lexico', '--exact']],
  ['flcp-no-solution-ray', []],
];
for (const [nom, options] of parAdresse) {
  await cas(`adresse ${nom} ${options.join(' ')}`, async (page) => {
    const natifs = executerNatif(exemple(nom), options);
    const o = options.length ? '&options=' + encodeURIComponent(options.join(' ')) : '';
    await page.goto(`${adresse}index.html#example=${nom}&run${o}`);
    await commeLeNatif(page, natifs);
    await imagePresente(page, natifs.image);
    if (!natifs.pivots.length) {
      egal(await page.isHidden('#pas'), true, 'no step view');
      return;
    }
    await pasCommeLeNatif(page, natifs, 0);
    const dernier = natifs.pivots.length - 1;
    if (dernier >= 1) {
      await page.click('#suivant');
      await pasCommeLeNatif(page, natifs, 1);
      await page.focus('#trace');
      await page.keyboard.press('End');
      await pasCommeLeNatif(page, natifs, dernier);
      await page.keyboard.press('ArrowLeft');
      await pasCommeLeNatif(page, natifs, dernier - 1);
      await page.focus('#curseur');
      await page.keyboard.press('Home');
      await pasCommeLeNatif(page, natifs, 0);
      await page.keyboard.press('ArrowRight');
      await pasCommeLeNatif(page, natifs, 1);
    }
    await page.click('#dernier');
    await pasCommeLeNatif(page, natifs, dernier);
  });
}

// Chosen in the menu, the options ticked, run with the button.
await cas('menu bimatrix-2x3 --explain --all', async (page) => {
  await page.goto(`${adresse}index.html`);
  await page.selectOption('#exemple', 'bimatrix-2x3');
  await page.check('#opt-explain');
  await page.check('#opt-all');
  await page.click('#lancer');
  const natifs = executerNatif(exemple('bimatrix-2x3'), ['--explain', '--all']);
  await commeLeNatif(page, natifs);
  await pasCommeLeNatif(page, natifs, 0);
  // The downloads are the run's bytes.
  const [telechargement] = await Promise.all([page.waitForEvent('download'), page.click('#telecharger-trace')]);
  egal(readFileSync(await telechargement.path(), 'utf8'), natifs.sortie, 'downloaded trace');
  for (const id of ['#telecharger-image', '#telecharger-json']) egal(await page.isVisible(id), true, id);
});

// A local file that does not read: the program's own error lines.
await cas('fichier illisible', async (page) => {
  const texte = Buffer.from('#type: bimatrix\n2\n2\n\nA\n1 2\n3 y\n');
  await page.goto(`${adresse}index.html`);
  await page.setInputFiles('#fichier', { name: 'faux.dat', mimeType: 'text/plain', buffer: texte });
  await page.waitForFunction(() => document.getElementById('probleme').value.startsWith('#type: bimatrix'));
  await page.click('#lancer');
  const natifs = executerNatif(texte, []);
  if (!natifs.sortie.includes('**Erreur')) throw new Error('the native run reads the file');
  await commeLeNatif(page, natifs);
  egal(await page.isHidden('#pas'), true, 'no step view');
});

// The link carries the problem and the options.
await cas('lien du probleme', async (page) => {
  await page.goto(`${adresse}index.html`);
  await page.fill('#probleme', exemple('flcp-2x2').toString('utf8').replace('-1 -1', '-3 -1'));
  await page.check('#opt-exact');
  const lien = await page.getAttribute('#lien', 'href');
  await page.goto(`${adresse}index.html${lien}&run`);
  await page.reload();
  const natifs = executerNatif(Buffer.from(exemple('flcp-2x2').toString('utf8').replace('-1 -1', '-3 -1')), ['--exact']);
  await commeLeNatif(page, natifs);
  egal(await page.isChecked('#opt-exact'), true, '--exact ticked');
});

// A long run is stopped, and the page runs again after it.
await cas('arret', async (page) => {
  const n = 160;
  let texte = `#type: flcp\n${n}\n\nM\n`;
  for (let i = 0; i < n; ++i) {
    const ligne = [];
    for (let j = 0; j < n; ++j) ligne.push(i === j ? n + 1 : ((i * 7 + j * 13) % 17) / 3 - 2);
    texte += ligne.join(' ') + '\n';
  }
  texte += '\nq\n' + Array.from({ length: n }, (_, i) => -1 - (i % 5)).join(' ') + '\n';
  await page.goto(`${adresse}index.html`);
  await page.fill('#probleme', texte);
  await page.check('#opt-exact');
  await page.click('#lancer');
  await page.waitForTimeout(500);
  egal(await page.isEnabled('#arreter'), true, 'stop button while running');
  await page.click('#arreter');
  egal(await page.textContent('#statut'), 'Calcul arrete.', 'status after the stop');
  egal(await page.isEnabled('#lancer'), true, 'run button after the stop');
  await page.selectOption('#exemple', 'flcp-walkthrough');
  await page.uncheck('#opt-exact');
  await page.click('#lancer');
  await commeLeNatif(page, executerNatif(exemple('flcp-walkthrough'), []));
});

// The README's picture: the guide's walkthrough at its second pivot.
await cas('capture du guide', async (page) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.goto(`${adresse}index.html#example=flcp-walkthrough&run`);
  await finDuCalcul(page);
  await page.click('#suivant');
  await page.locator('#pas').screenshot({ path: path.join(captures, 'pas-a-pas.png') });
});

await navigateur.close();
processus.kill();
console.log(`web-browser: ${reussis} passed, ${echoues} failed`);
process.exitCode = echoues ? 1 : 0;
