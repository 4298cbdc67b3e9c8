// The page: the problem editor, the options, the run in a worker, the trace
// as the console writes it, and the pivots step by step from the run's JSON
// events (their "before" and "tableau" members) with the picture, in French
// or in English.
'use strict';

const $ = (id) => document.getElementById(id);

// ------------------------------------------------------------ the languages

// The program's catalogue of messages (catalogue.js, written by the build
// from the WebAssembly module): each French text and its English. The
// page's own texts are in it too, French in this page and in this script.
const anglais = new Map(CATALOGUE);
let langue = 'fr';

// The text `francais` in the page's language.
function t(francais) {
  return langue === 'en' && anglais.has(francais) ? anglais.get(francais) : francais;
}
// The format `francais` (its %d and %s in order) in the page's language,
// with `valeurs` put in.
function tf(francais, ...valeurs) {
  let i = 0;
  return t(francais).replace(/%[ds]/g, () => String(valeurs[i++]));
}
// Writes the format into the element and keeps it there, so that a change of
// language writes it again.
function ecrire(element, francais, ...valeurs) {
  element.dataset.f = francais;
  element.dataset.v = JSON.stringify(valeurs);
  element.textContent = tf(francais, ...valeurs);
}

// Writes every text of the page in its language: the elements marked
// data-t (their French HTML is the key), the aria-label attributes and the
// texts written by ecrire.
function traduirePage() {
  document.documentElement.lang = langue;
  for (const e of document.querySelectorAll('[data-t]')) {
    if (!e.dataset.t) e.dataset.t = e.innerHTML.replace(/\s+/g, ' ').trim();
    e.innerHTML = t(e.dataset.t);
  }
  for (const e of document.querySelectorAll('[aria-label]')) {
    if (!e.dataset.ta) e.dataset.ta = e.getAttribute('aria-label');
    e.setAttribute('aria-label', t(e.dataset.ta));
  }
  for (const e of document.querySelectorAll('[data-f]')) e.textContent = tf(e.dataset.f, ...JSON.parse(e.dataset.v));
  $('langue').value = langue;
}

// The language chosen: the address's #lang=, else the one last chosen on
// this browser, else French.
function langueRetenue() {
  try {
    const l = localStorage.getItem('lemke-langue');
    if (l === 'fr' || l === 'en') return l;
  } catch {
    // no storage (a private window): French
  }
  return 'fr';
}

// Changes the page's language; a run shown is run again, for its trace in
// that language.
function choisirLangue(l) {
  if (l === langue) return;
  langue = l;
  traduirePage();
  majCommande();
  if (pivots.length) montrer(courant);
  if (dejaLance && !enCours) lancer();
}

// ------------------------------------------------------------ the options

const casesACocher = ['explain', 'exact', 'lexico', 'gains', 'all', 'quiet', 'check'];

// The command line's options that the controls choose, in the order of the
// controls.
function optionsChoisies() {
  const options = [];
  for (const id of casesACocher) {
    if (id === 'all' && $('opt-label').checked) options.push('--label', String($('opt-label-k').value || '0'));
    if ($('opt-' + id).checked) options.push('--' + id);
  }
  if ($('opt-latex').value) options.push($('opt-latex').value, 'lemke.tex');
  return options.concat(optionsEnPlus);
}
// The options of the address that no control shows, kept as given.
let optionsEnPlus = [];

// The name of the problem file: inputs.dat, the program's default, or the
// name of a Gambit file opened (NAME.nfg), which the program reads as such.
let nomDuProbleme = 'inputs.dat';

// The whole command line of a run (without --no-pause): the language first,
// the file's name last when it is not the default.
function commandeDuLancement() {
  return (langue === 'en' ? ['--lang', 'en'] : []).concat(optionsChoisies());
}
function ligneAffichee() {
  const fichier = nomDuProbleme === 'inputs.dat' ? [] : [nomDuProbleme];
  return ['lemke', '--no-pause', ...commandeDuLancement(), ...fichier].join(' ');
}

// Sets the controls from an array of options; a --lang chooses the page's
// language.
function choisirOptions(options) {
  for (const id of [...casesACocher, 'label']) $('opt-' + id).checked = false;
  $('opt-latex').value = '';
  optionsEnPlus = [];
  for (let i = 0; i < options.length; ++i) {
    const o = options[i];
    const valeur = o.includes('=') ? o.slice(o.indexOf('=') + 1) : options[i + 1];
    const nom = o.includes('=') ? o.slice(0, o.indexOf('=')) : o;
    const prend = () => {
      if (!o.includes('=')) ++i;
      return valeur;
    };
    if (casesACocher.includes(o.slice(2)) && o.startsWith('--')) {
      $('opt-' + o.slice(2)).checked = true;
    } else if (nom === '--label' && valeur !== undefined) {
      $('opt-label').checked = true;
      $('opt-label-k').value = prend();
    } else if ((nom === '--latex' || nom === '--latex-standalone') && valeur !== undefined) {
      $('opt-latex').value = nom;
      prend();
    } else if (nom === '--lang' && (valeur === 'fr' || valeur === 'en')) {
      choisirLangue(prend());
    } else {
      optionsEnPlus.push(o);
    }
  }
}

function majCommande() {
  $('commande').textContent = ligneAffichee();
  const parametres = new URLSearchParams();
  parametres.set('problem', $('probleme').value);
  const options = optionsChoisies();
  if (options.length) parametres.set('options', options.join(' '));
  if (nomDuProbleme !== 'inputs.dat') parametres.set('name', nomDuProbleme);
  if (langue === 'en') parametres.set('lang', 'en');
  $('lien').href = '#' + parametres.toString();
}

// ------------------------------------------------------------ the run

let travail = null;
let enCours = false;
let dejaLance = false;

function nouveauTravail() {
  travail = new Worker('travail.js');
  travail.onmessage = (m) => finDuCalcul(m.data);
  travail.onerror = (e) => {
    enCours = false;
    boutons();
    ecrire($('statut'), 'Erreur du programme : %s', e.message || '?');
  };
}

function boutons() {
  $('lancer').disabled = enCours;
  $('arreter').disabled = !enCours;
}

function lancer() {
  if (enCours) return;
  enCours = true;
  dejaLance = true;
  boutons();
  ecrire($('statut'), 'Calcul en cours…');
  delete $('statut').dataset.statut;
  $('trace').textContent = '';
  $('erreurs').hidden = true;
  const options = commandeDuLancement();
  const fichiers = $('opt-latex').value ? ['lemke.tex'] : [];
  travail.postMessage({ probleme: $('probleme').value, nom: nomDuProbleme, options, fichiers });
}

function arreter() {
  if (!enCours) return;
  travail.terminate();
  nouveauTravail();
  enCours = false;
  boutons();
  ecrire($('statut'), 'Calcul arrêté.');
  delete $('statut').dataset.statut;
}

let liens = [];
function telechargement(id, contenu, type) {
  const a = $(id);
  if (contenu === null || contenu === undefined) {
    a.hidden = true;
    return null;
  }
  const url = URL.createObjectURL(new Blob([contenu], { type }));
  liens.push(url);
  a.href = url;
  a.hidden = false;
  return url;
}

function finDuCalcul(r) {
  enCours = false;
  boutons();
  for (const url of liens) URL.revokeObjectURL(url);
  liens = [];
  const texte = new TextDecoder().decode(r.sortie);
  $('trace').textContent = texte;
  const erreur = new TextDecoder().decode(r.erreur);
  $('erreurs').textContent = erreur;
  $('erreurs').hidden = erreur === '';
  ecrire($('statut'), 'Statut de sortie : %d', r.statut);
  $('statut').dataset.statut = String(r.statut);
  telechargement('telecharger-trace', r.sortie, 'text/plain');
  telechargement('telecharger-image', r.svg, 'image/svg+xml');
  telechargement('telecharger-json', r.json, 'application/json');
  telechargement('telecharger-latex', r.lus['lemke.tex'], 'application/x-tex');
  montrerImage(r.svg);
  preparerPas(r.json);
}

// ------------------------------------------------------------ the picture

// The run's SVG picture in the page (the program's own drawing: no script,
// no link), or none.
function montrerImage(svg) {
  const place = $('image');
  place.replaceChildren();
  if (svg) {
    const dessin = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
    if (dessin.nodeName === 'svg') place.appendChild(document.importNode(dessin, true));
  }
  $('section-image').hidden = !place.firstChild;
}

// The name the picture gives the state after pivot p: the iteration, or
// the start of a game's path, I or II.
function nomDansLImage(p) {
  if (p.kind === 'first-start') return 'I';
  if (p.kind === 'second-start') return 'II';
  return String(p.iteration);
}

// Rings the points of the picture that show the state after pivot p.
function marquerImage(p) {
  const dessin = $('image').querySelector('svg');
  if (!dessin) return;
  for (const m of dessin.querySelectorAll('.marque-du-pas')) m.remove();
  const nom = nomDansLImage(p);
  for (const c of dessin.querySelectorAll('circle.chemin')) {
    if (c.id !== 'iteration-' + nom && !(c.id.startsWith('joueur') && c.id.endsWith('-' + nom))) continue;
    const r = Number(c.getAttribute('r'));
    const anneau = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
    anneau.setAttribute('class', 'marque-du-pas');
    anneau.setAttribute('cx', c.getAttribute('cx'));
    anneau.setAttribute('cy', c.getAttribute('cy'));
    anneau.setAttribute('r', String(r * 3));
    anneau.setAttribute('fill', 'none');
    anneau.setAttribute('stroke', '#0050c8');
    anneau.setAttribute('stroke-width', String(r * 0.9));
    c.parentNode.appendChild(anneau);
  }
}

// ------------------------------------------------------------ step by step

let pivots = [];
let courant = 0;

// The variable k among N pairs, as the picture and LaTeX name them: w_i,
// z_i, and z_art the artificial variable (z0 in the trace).
function nomVariable(k, N) {
  if (k === 2 * N) return 'z_art';
  return k < N ? 'w_' + k : 'z_' + (k - N);
}

// A number of the events: a double (null when not finite) to five decimals
// less its trailing zeros (0.33333, -1, 0.5), or an exact "p/q".
function nombre(v) {
  if (v === null) return 'nan';
  if (typeof v === 'string') return v;
  return v.toFixed(5).replace(/\.?0+$/, '');
}

const sortes = {
  'artificial-entry': 'entrée de z_art',
  'first-start': 'premier départ',
  'second-start': 'second départ',
  loop: 'boucle',
};

function preparerPas(json) {
  pivots = [];
  if (json) {
    for (const ligne of json.split('\n')) {
      if (!ligne) continue;
      const e = JSON.parse(ligne);
      if (e.event === 'pivot' && e.before && e.tableau) pivots.push(e);
    }
  }
  $('pas').hidden = pivots.length === 0;
  // Beside the steps when there are some, else in its own section.
  (pivots.length ? $('image-du-pas') : $('place-image')).appendChild($('image'));
  $('section-image').hidden = pivots.length > 0 || !$('image').firstChild;
  if (!pivots.length) return;
  $('curseur').max = String(pivots.length - 1);
  montrer(0);
}

// A table of the tableau: rows named by their basic variable, columns w, z,
// z_art and q; the entering column and the pivot's row marked when given.
function remplirTableau(table, titre, base, tableau, valeurs, N, entrant, ligne) {
  table.replaceChildren();
  // A small problem's tableau in the text's size, a larger one compact.
  table.classList.toggle('grand', N <= 3);
  table.createCaption().textContent = titre;
  const tete = table.createTHead().insertRow();
  const coin = document.createElement('th');
  coin.textContent = t('base');
  coin.scope = 'col';
  tete.appendChild(coin);
  for (let c = 0; c <= 2 * N; ++c) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = nomVariable(c, N);
    if (c === entrant) th.className = 'entrant';
    tete.appendChild(th);
  }
  const thq = document.createElement('th');
  thq.scope = 'col';
  thq.textContent = 'q';
  tete.appendChild(thq);
  const corps = table.createTBody();
  for (let r = 0; r < base.length; ++r) {
    const tr = corps.insertRow();
    if (r === ligne) tr.className = 'sortant';
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = nomVariable(base[r], N);
    tr.appendChild(th);
    for (let c = 0; c <= 2 * N; ++c) {
      const td = tr.insertCell();
      td.textContent = nombre(tableau[r][c]);
      if (c === entrant) td.className = r === ligne ? 'pivot' : 'entrant';
    }
    tr.insertCell().textContent = nombre(valeurs[r]);
  }
}

function montrer(i) {
  if (!pivots.length) return;
  courant = Math.max(0, Math.min(pivots.length - 1, i));
  $('curseur').value = String(courant);
  $('curseur').setAttribute('aria-valuetext', tf('pivot %d sur %d', courant + 1, pivots.length));
  const p = pivots[courant];
  const N = p.basis.length;
  const entre = nomVariable(p.entering, N);
  const sort = nomVariable(p.leaving, N);
  $('etape').textContent =
    tf('Pivot %d sur %d', courant + 1, pivots.length) +
    (p.path ? tf(', chemin %d', p.path) : '') +
    tf(' (%s, itération %d) : %s entre en ligne %d, %s sort', t(sortes[p.kind] || p.kind), p.iteration, entre, p.row, sort);
  $('etape').dataset.entrant = entre;
  $('etape').dataset.sortant = sort;
  remplirTableau($('avant'), t('Avant le pivot'), p.before.basis, p.before.tableau, p.before.values, N,
    p.entering, p.row);
  remplirTableau($('apres'), t('Après le pivot'), p.basis, p.tableau, p.values, N, p.entering, p.row);
  const rapports = $('rapports');
  rapports.replaceChildren();
  if (p.ratios) {
    const titre = document.createElement('p');
    titre.textContent = tf('Test du rapport sur la colonne %s (lignes où elle est positive) :', entre);
    rapports.appendChild(titre);
    const liste = document.createElement('ul');
    for (const { row, ratio } of p.ratios) {
      const li = document.createElement('li');
      li.textContent = tf('ligne %d (%s) : %s / %s = %s', row, nomVariable(p.before.basis[row], N),
        nombre(p.before.values[row]), nombre(p.before.tableau[row][p.entering]), nombre(ratio)) +
        (row === p.row ? t(' ← ligne choisie') : '');
      if (row === p.row) li.className = 'choisi';
      liste.appendChild(li);
    }
    rapports.appendChild(liste);
  } else {
    const note = document.createElement('p');
    note.textContent = p.kind === 'artificial-entry'
      ? t('z_art entre dans la ligne du q_i le plus négatif.')
      : t('Un départ de Lemke-Howson : la ligne est choisie par la règle de départ.');
    rapports.appendChild(note);
  }
  marquerImage(p);
}

// ------------------------------------------------------------ the problem

// Shows what the address or a choice could not do, or nothing.
function alerter(francais, ...valeurs) {
  const a = $('alerte');
  if (!francais) {
    a.hidden = true;
    delete a.dataset.f;
    a.textContent = '';
    return;
  }
  ecrire(a, francais, ...valeurs);
  a.hidden = false;
}

function ouvrirExemple(nom) {
  const e = EXEMPLES.find((x) => x.nom === nom);
  if (!e) return false;
  nomDuProbleme = 'inputs.dat';
  $('exemple').value = nom;
  $('probleme').value = e.texte;
  majCommande();
  return true;
}

// The address: #example=NAME or #problem=TEXT (&name=FILE.nfg for a Gambit
// file's), &options=OPTIONS, &lang=en, &run; what it names that does not
// exist is said on the page, and nothing is run then.
function lireAdresse() {
  const parametres = new URLSearchParams(location.hash.slice(1));
  alerter(null);
  const connus = ['example', 'problem', 'probleme', 'name', 'options', 'run', 'lang'];
  for (const cle of parametres.keys()) {
    if (!connus.includes(cle)) {
      alerter('L’adresse a un paramètre inconnu : « %s » (connus : example, problem, name, options, lang, run).', cle);
      majCommande();
      return;
    }
  }
  if (parametres.has('lang')) {
    const l = parametres.get('lang');
    if (l !== 'fr' && l !== 'en') {
      alerter('L’adresse demande une langue inconnue : « %s » (fr ou en).', l);
      return;
    }
    choisirLangue(l);
  }
  const nom = parametres.get('name') ?? 'inputs.dat';
  if (nom !== 'inputs.dat' && !/^[\w.-]+\.nfg$/i.test(nom)) {
    alerter('L’adresse donne au fichier un nom autre que inputs.dat ou NOM.nfg : « %s ».', nom);
    return;
  }
  if (parametres.has('options')) choisirOptions(parametres.get('options').split(/\s+/).filter(Boolean));
  let trouve = true;
  if (parametres.has('example')) {
    trouve = ouvrirExemple(parametres.get('example'));
    if (!trouve) alerter('L’exemple « %s » n’est pas dans la galerie ; le menu les donne tous.', parametres.get('example'));
  } else if (parametres.has('problem') || parametres.has('probleme')) {
    $('probleme').value = parametres.get('problem') ?? parametres.get('probleme');
    nomDuProbleme = nom;
    $('exemple').value = '';
  }
  majCommande();
  if (trouve && parametres.has('run')) lancer();
}

function initialiser() {
  for (const e of EXEMPLES) {
    const o = document.createElement('option');
    o.value = e.nom;
    o.textContent = e.nom;
    $('exemple').appendChild(o);
  }
  const l = new URLSearchParams(location.hash.slice(1)).get('lang');
  langue = l === 'en' || l === 'fr' ? l : langueRetenue();
  traduirePage();
  $('langue').addEventListener('change', () => {
    try {
      localStorage.setItem('lemke-langue', $('langue').value);
    } catch {
      // not remembered
    }
    choisirLangue($('langue').value);
    // An address that names the language names the new one.
    const parametres = new URLSearchParams(location.hash.slice(1));
    if (parametres.has('lang')) {
      parametres.set('lang', langue);
      history.replaceState(null, '', '#' + parametres.toString());
    }
  });
  $('exemple').addEventListener('change', () => {
    alerter(null);
    ouvrirExemple($('exemple').value);
  });
  // The page's own button, in the page's language, opens the browser's
  // file chooser.
  $('ouvrir').addEventListener('click', () => $('fichier').click());
  $('fichier').addEventListener('change', async () => {
    const f = $('fichier').files[0];
    if (!f) return;
    $('probleme').value = await f.text();
    nomDuProbleme = /\.nfg$/i.test(f.name) ? f.name.replace(/[^\w.-]/g, '_') : 'inputs.dat';
    $('exemple').value = '';
    $('fichier').value = '';
    majCommande();
  });
  $('probleme').addEventListener('input', majCommande);
  for (const id of [...casesACocher, 'label', 'label-k', 'latex']) $('opt-' + id).addEventListener('input', majCommande);
  $('lancer').addEventListener('click', lancer);
  $('arreter').addEventListener('click', arreter);
  $('premier').addEventListener('click', () => montrer(0));
  $('precedent').addEventListener('click', () => montrer(courant - 1));
  $('suivant').addEventListener('click', () => montrer(courant + 1));
  $('dernier').addEventListener('click', () => montrer(pivots.length - 1));
  $('curseur').addEventListener('input', () => montrer(Number($('curseur').value)));
  document.addEventListener('keydown', (e) => {
    const cible = e.target;
    // The slider moves by itself; text fields keep their keys.
    if (cible.tagName === 'TEXTAREA' || cible.tagName === 'SELECT' ||
        (cible.tagName === 'INPUT' && cible.type !== 'checkbox')) return;
    if (!pivots.length || e.altKey || e.ctrlKey || e.metaKey) return;
    const vers = { ArrowLeft: courant - 1, ArrowRight: courant + 1, Home: 0, End: pivots.length - 1 }[e.key];
    if (vers === undefined) return;
    e.preventDefault();
    montrer(vers);
  });
  window.addEventListener('hashchange', lireAdresse);
  nouveauTravail();
  ouvrirExemple('flcp-walkthrough');
  if (location.hash) lireAdresse();
}

initialiser();
