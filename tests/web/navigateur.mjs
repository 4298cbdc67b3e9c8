// The web page in a real browser: Debian's chromium, headless, driven by
// Playwright, the site served by python3's http.server on 127.0.0.1. Each
// case opens the page, runs a problem with options, and checks the trace
// panel against the native program's output, the status, the step view's
// entering and leaving variables and highlights, the picture and its mark
// of the step, an invalid file's error lines, the stop of a long run and the
// link to the problem; the page in both languages, the payoff example, the
// width of the step view, the message of an address that names nothing, and
// the guide's page with its links and pictures.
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

// The native run of `options` on the problem bytes as the file `nom`
// (given on the command line unless it is inputs.dat): its output, status
// and JSON events (with --json run.json added, in a second run).
function executerNatif(probleme, options = [], nom = 'inputs.dat') {
  const ici = mkdtempSync(path.join(os.tmpdir(), 'lemke-navigateur-'));
  try {
    writeFileSync(path.join(ici, nom), probleme);
    if (nom !== 'inputs.dat') options = [...options, nom];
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
  if (k === 2 * N) return 'z_art';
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
  // The picture rings the points of the state after the pivot: the
  // iteration's, or a game's start I or II, in each of its drawings.
  const nom = p.kind === 'first-start' ? 'I' : p.kind === 'second-start' ? 'II' : String(p.iteration);
  const anneaux = await page.evaluate((nom) => {
    const svg = document.querySelector('#image svg');
    if (!svg) return null;
    const points = [...svg.querySelectorAll('circle.chemin')].filter((c) => c.id === 'iteration-' + nom || /^joueur[12]-/.test(c.id) && c.id.split('-')[1] === nom);
    const anneaux = [...svg.querySelectorAll('.marque-du-pas')];
    return {
      attendus: points.map((c) => c.getAttribute('cx') + ',' + c.getAttribute('cy')).sort().join(' '),
      vus: anneaux.map((c) => c.getAttribute('cx') + ',' + c.getAttribute('cy')).sort().join(' '),
    };
  }, nom);
  if (anneaux) egal(anneaux.vus, anneaux.attendus, `pivot ${i + 1}: the picture mark`);
}

async function imagePresente(page, attendue) {
  if (!attendue) {
    egal(await page.isHidden('#section-image'), true, 'no picture');
    return;
  }
  await page.waitForFunction(() => document.querySelector('#image svg')?.getBBox().width > 0);
  egal(await page.isVisible('#image svg'), true, 'picture shown');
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

// A Gambit file opened is run under its name, which the program reads as
// one; an example chosen afterwards is inputs.dat again.
await cas('fichier nfg', async (page) => {
  const texte = readFileSync(path.join(racine, 'examples/game-prisoners-dilemma-payoffs/dilemma.nfg'));
  await page.goto(`${adresse}index.html`);
  await page.setInputFiles('#fichier', { name: 'dilemma.nfg', mimeType: 'text/plain', buffer: texte });
  await page.waitForFunction(() => document.getElementById('probleme').value.startsWith('NFG'));
  egal(await page.textContent('#commande'), 'lemke --no-pause dilemma.nfg', 'the command line');
  await page.click('#lancer');
  const natifs = executerNatif(texte, [], 'dilemma.nfg');
  if (!natifs.sortie.includes('Strategies du joueur 1')) throw new Error('the native run does not read the .nfg file');
  await commeLeNatif(page, natifs);
  // Its link carries its name.
  const lien = await page.getAttribute('#lien', 'href');
  await page.goto(`${adresse}index.html${lien}&run`);
  await page.reload();
  await commeLeNatif(page, natifs);
  await page.selectOption('#exemple', 'flcp-2x2');
  await page.click('#lancer');
  await commeLeNatif(page, executerNatif(exemple('flcp-2x2')));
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
  egal(await page.textContent('#statut'), 'Calcul arrêté.', 'status after the stop');
  egal(await page.isEnabled('#lancer'), true, 'run button after the stop');
  await page.selectOption('#exemple', 'flcp-walkthrough');
  await page.uncheck('#opt-exact');
  await page.click('#lancer');
  await commeLeNatif(page, executerNatif(exemple('flcp-walkthrough'), []));
});

// ------------------------------------------------------------ languages

// The page's own texts, without the program's (the trace, its errors, the
// picture, the problem's text, the command line and the options' names),
// the gallery's names and the language switch, which names each language in
// its own.
async function textesDeLaPage(page) {
  return page.evaluate(() => {
    const exclus = '#trace, #erreurs, #image, #probleme, #exemple, #choix-langue, #commande, code, script, style';
    const textes = [document.title];
    const marcher = (n) => {
      if (n.nodeType === Node.TEXT_NODE) textes.push(n.textContent);
      else if (n.nodeType === Node.ELEMENT_NODE && !n.matches(exclus)) {
        if (n.hasAttribute('aria-label')) textes.push(n.getAttribute('aria-label'));
        if (n.hasAttribute('aria-valuetext')) textes.push(n.getAttribute('aria-valuetext'));
        for (const e of n.childNodes) marcher(e);
      }
    };
    marcher(document.body);
    return textes.join('\n');
  });
}
// French that an English text never has: accented letters, French
// guillemets, and the French words of the page's kind of sentences.
const motsFrancais = /[àâæçéèêëîïôœùûüÿ«»]|\b(le|la|les|du|des|un|une|et|ou|sur|dans|pour|avec|sans|est|sont|ligne|colonne|entre|sort|lancer|calcul|jeu|pas|avant|apres|choisir|fichier|probleme|statut|sortie|lien|galerie|exemple|regle|gains|tous|toutes|resultat|depart|boucle)\b/i;
// The French without its accents, as the page was written before.
const francaisSansAccents = /\b(Probleme|Iteration|iteration|Arreter|Pret|Telecharger|Apres|regle|equilibres|resultat|depart|entree|methode|pas a pas)\b/;

function sansFrancais(texte, quoi) {
  const m = texte.match(motsFrancais);
  if (m) throw new Error(`${quoi}: French "${m[0]}" in ${JSON.stringify(texte.slice(Math.max(0, m.index - 60), m.index + 60))}`);
}

// #lang=en: the trace is the program's under --lang en, and no text of the
// page's own is French, at a step of a game with its ratio test too.
await cas('english by the address', async (page) => {
  await page.goto(`${adresse}index.html#example=game-3x3-mixed&lang=en&run&options=--explain`);
  const natifs = executerNatif(exemple('game-3x3-mixed'), ['--lang', 'en', '--explain']);
  await commeLeNatif(page, natifs);
  await page.click('#suivant');
  await page.click('#suivant');
  await pasCommeLeNatif(page, natifs, 2);
  egal(await page.getAttribute('html', 'lang'), 'en', 'the document language');
  sansFrancais(await textesDeLaPage(page), 'the English page');
  // Each state of the page's texts: the stop, an unknown example.
  await page.click('#lancer');
  await finDuCalcul(page);
  await page.goto(`${adresse}index.html#example=inconnu&lang=en`);
  await page.waitForSelector('#alerte:not([hidden])');
  sansFrancais(await textesDeLaPage(page), 'the English page with its alert');
});

// The switch: English, remembered over a reload, then French again, with
// its accents; a run shown is run again in the new language.
await cas('language switch', async (page) => {
  await page.goto(`${adresse}index.html#example=flcp-walkthrough&run`);
  await page.evaluate(() => localStorage.clear());
  await commeLeNatif(page, executerNatif(exemple('flcp-walkthrough')));
  const francais = await textesDeLaPage(page);
  const m = francais.match(francaisSansAccents);
  if (m) throw new Error(`the French page writes "${m[0]}" without its accents`);
  if (!/Problème/.test(francais)) throw new Error('the French page has no "Problème"');
  await page.selectOption('#langue', 'en');
  await commeLeNatif(page, executerNatif(exemple('flcp-walkthrough'), ['--lang', 'en']));
  sansFrancais(await textesDeLaPage(page), 'the page switched to English');
  await page.goto(`${adresse}index.html`);
  await page.reload();
  egal(await page.inputValue('#langue'), 'en', 'the language remembered');
  sansFrancais(await textesDeLaPage(page), 'the English page reloaded');
  await page.selectOption('#langue', 'fr');
  egal(await page.textContent('#titre-probleme'), 'Problème', 'the French heading again');
  await page.reload();
  egal(await page.inputValue('#langue'), 'fr', 'French remembered');
});

// ------------------------------------------------------------ payoffs

// The gallery's payoff example, by the menu, with and without --gains
// ticked (the file says it already, and both are one): the equilibrium of
// the payoffs, both defect, not that of the same numbers as losses.
for (const gains of [false, true]) {
  await cas(`payoffs ${gains ? '--gains' : 'by the file'}`, async (page) => {
    await page.goto(`${adresse}index.html`);
    await page.selectOption('#exemple', 'game-prisoners-dilemma-payoffs');
    if (gains) await page.check('#opt-gains');
    await page.click('#lancer');
    await commeLeNatif(page, executerNatif(exemple('game-prisoners-dilemma-payoffs'), gains ? ['--gains'] : []));
    const trace = await page.textContent('#trace');
    if (!trace.includes('Solution x\n0  0.0000000000\n1  1.0000000000\nSolution y\n0  0.0000000000\n1  1.0000000000\n')) {
      throw new Error('the payoffs are not solved as payoffs: ' + trace.slice(trace.indexOf('Solution x')));
    }
  });
}

// ------------------------------------------------------------ the width

// The step view of the largest problems a class shows stays in the window:
// a 4 × 4 game and an LCP of order 6, at each of their pivots.
function jeu(m, n) {
  const matrice = (f) => Array.from({ length: m }, (_, i) => Array.from({ length: n }, (_, j) => f(i, j)).join(' ')).join('\n');
  return `#type: bimatrix\n${m}\n${n}\n\nA\n${matrice((i, j) => ((i * 7 + j * 3) % 11) + 1.5)}\n\nB\n${matrice((i, j) => ((i * 5 + j * 9) % 13) + 0.25)}\n`;
}
function lcp(n) {
  const M = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? 7.125 : ((i * 3 + j) % 5) - 2.375)).join(' ')).join('\n');
  return `#type: flcp\n${n}\n\nM\n${M}\n\nq\n${Array.from({ length: n }, (_, i) => -1 - (i % 3) - 0.0625).join(' ')}\n`;
}
for (const [nom, texte] of [['4x4 game', jeu(4, 4)], ['order-6 LCP', lcp(6)]]) {
  await cas(`width ${nom}`, async (page) => {
    await page.goto(`${adresse}index.html`);
    await page.fill('#probleme', texte);
    await page.click('#lancer');
    const natifs = executerNatif(Buffer.from(texte));
    await commeLeNatif(page, natifs);
    if (natifs.pivots.length < 2) throw new Error('too few pivots to step through');
    for (let i = 0; i < natifs.pivots.length; ++i) {
      await pasCommeLeNatif(page, natifs, i);
      const l = await page.evaluate(() => ({
        page: document.documentElement.scrollWidth,
        pas: document.getElementById('pas').getBoundingClientRect().right,
        fenetre: window.innerWidth,
      }));
      if (l.page > l.fenetre || l.pas > l.fenetre) throw new Error(`pivot ${i + 1}: ${JSON.stringify(l)} wider than the window`);
      await page.click('#suivant');
    }
  });
}

// ------------------------------------------------------------ addresses

// An address that names nothing says so, and runs nothing.
const adressesFausses = [
  ['#example=nonexistent&run', 'nonexistent'],
  ['#exemple=flcp-2x2&run', 'exemple'],
  ['#example=flcp-2x2&lang=de&run', 'de'],
  ['#problem=x&name=../x.dat&run', '../x.dat'],
];
for (const [hash, nomme] of adressesFausses) {
  await cas(`address ${hash}`, async (page) => {
    await page.goto(`${adresse}index.html${hash}`);
    await page.waitForSelector('#alerte:not([hidden])');
    const texte = await page.textContent('#alerte');
    if (!texte.includes(`« ${nomme} »`) && !texte.includes(`“${nomme}”`)) throw new Error(`the alert does not name ${nomme}: ${texte}`);
    egal(await page.textContent('#trace'), '', 'nothing run');
    egal(await page.getAttribute('#statut', 'data-statut'), null, 'no status');
    // A good choice afterwards clears it.
    await page.selectOption('#exemple', 'flcp-2x2');
    egal(await page.isHidden('#alerte'), true, 'the alert cleared');
  });
}

// ------------------------------------------------------------ the guide

// The guide is a page of the site: every link of it leads somewhere (a
// page and its anchor, a gallery example the page opens), every picture
// loads; the page links it.
await cas('guide page', async (page) => {
  await page.goto(`${adresse}index.html`);
  await page.click('#lien-guide');
  await page.waitForURL(/docs\/guide\.html$/);
  const { liens, images } = await page.evaluate(() => ({
    liens: [...document.querySelectorAll('a[href]')].map((a) => a.href),
    images: [...document.querySelectorAll('img')].map((i) => ({ src: i.src, largeur: i.naturalWidth, fini: i.complete })),
  }));
  if (images.length < 3) throw new Error(`${images.length} pictures`);
  for (const i of images) if (!i.fini || i.largeur === 0) throw new Error(`picture not loaded: ${i.src}`);
  const ancres = new Map();
  let exemples = 0;
  for (const lien of liens) {
    const url = new URL(lien);
    if (!url.href.startsWith(adresse)) continue;  // outside the site: not reached from here
    const r = await page.request.get(url.origin + url.pathname);
    if (!r.ok()) throw new Error(`link ${lien}: ${r.status()}`);
    const fragment = decodeURIComponent(url.hash.slice(1));
    if (url.pathname.endsWith('/index.html') && fragment.startsWith('example=')) {
      const nom = fragment.slice(8);
      if (!existsSync(path.join(racine, 'examples', nom, 'inputs.dat'))) throw new Error(`link ${lien}: no example ${nom}`);
      exemples++;
    } else if (fragment && url.pathname.endsWith('.html')) {
      if (!ancres.has(url.pathname)) ancres.set(url.pathname, new Set([...(await r.text()).matchAll(/ id="([^"]*)"/g)].map((m) => m[1])));
      if (!ancres.get(url.pathname).has(fragment)) throw new Error(`link ${lien}: no anchor`);
    }
  }
  if (exemples < 3) throw new Error(`${exemples} links to the gallery`);
  // A link to an example opens it in the page.
  await page.click('a[href$="#example=flcp-walkthrough"]');
  await page.waitForFunction(() => document.getElementById('exemple')?.value === 'flcp-walkthrough');
  egal(await page.isHidden('#alerte'), true, 'no alert');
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
