// The page: the problem editor, the options, the run in a worker, the trace
// as the console writes it, and the pivots step by step from the run's JSON
// events (their "before" and "tableau" members) with the picture.
'use strict';

const $ = (id) => document.getElementById(id);

// ------------------------------------------------------------ the options

// The command line's options that the controls choose.
function optionsChoisies() {
  const options = [];
  if ($('opt-explain').checked) options.push('--explain');
  if ($('opt-exact').checked) options.push('--exact');
  if ($('opt-lexico').checked) options.push('--lexico');
  if ($('opt-label').checked) options.push('--label', String($('opt-label-k').value || '0'));
  if ($('opt-all').checked) options.push('--all');
  return options.concat(optionsEnPlus);
}
// The options of the address that no control shows, kept as given.
let optionsEnPlus = [];

// Sets the controls from an array of options.
function choisirOptions(options) {
  for (const id of ['explain', 'exact', 'lexico', 'label', 'all']) $('opt-' + id).checked = false;
  optionsEnPlus = [];
  for (let i = 0; i < options.length; ++i) {
    const o = options[i];
    if (['--explain', '--exact', '--lexico', '--all'].includes(o)) {
      $('opt-' + o.slice(2)).checked = true;
    } else if (o === '--label' && i + 1 < options.length) {
      $('opt-label').checked = true;
      $('opt-label-k').value = options[++i];
    } else if (o.startsWith('--label=')) {
      $('opt-label').checked = true;
      $('opt-label-k').value = o.slice(8);
    } else {
      optionsEnPlus.push(o);
    }
  }
}

function majCommande() {
  $('commande').textContent = ['lemke', '--no-pause', ...optionsChoisies()].join(' ');
  const parametres = new URLSearchParams();
  parametres.set('probleme', $('probleme').value);
  const options = optionsChoisies();
  if (options.length) parametres.set('options', options.join(' '));
  $('lien').href = '#' + parametres.toString();
}

// ------------------------------------------------------------ the run

let travail = null;
let enCours = false;

function nouveauTravail() {
  travail = new Worker('travail.js');
  travail.onmessage = (m) => finDuCalcul(m.data);
  travail.onerror = (e) => {
    enCours = false;
    boutons();
    $('statut').textContent = 'Erreur du programme : ' + (e.message || 'inconnue');
  };
}

function boutons() {
  $('lancer').disabled = enCours;
  $('arreter').disabled = !enCours;
}

function lancer() {
  if (enCours) return;
  enCours = true;
  boutons();
  $('statut').textContent = 'Calcul en cours...';
  delete $('statut').dataset.statut;
  $('trace').textContent = '';
  $('erreurs').hidden = true;
  travail.postMessage({ probleme: $('probleme').value, options: optionsChoisies() });
}

function arreter() {
  if (!enCours) return;
  travail.terminate();
  nouveauTravail();
  enCours = false;
  boutons();
  $('statut').textContent = 'Calcul arrete.';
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
  $('statut').textContent = 'Statut de sortie : ' + r.statut;
  $('statut').dataset.statut = String(r.statut);
  telechargement('telecharger-trace', r.sortie, 'text/plain');
  const image = telechargement('telecharger-image', r.svg, 'image/svg+xml');
  telechargement('telecharger-json', r.json, 'application/json');
  if (image) {
    $('image').src = image;
    $('section-image').hidden = false;
  } else {
    $('image').removeAttribute('src');
    $('section-image').hidden = true;
  }
  preparerPas(r.json);
}

// ------------------------------------------------------------ step by step

let pivots = [];
let probleme = null;
let courant = 0;

// The variable k among N pairs, as the guide names it: w_i, z_i, z0.
function nomVariable(k, N) {
  if (k === 2 * N) return 'z0';
  return k < N ? 'w_' + k : 'z_' + (k - N);
}

// A number of the events: a double (null when not finite) or an exact "p/q".
function nombre(v) {
  if (v === null) return 'nan';
  if (typeof v === 'string') return v;
  return v.toFixed(5);
}

const sortes = {
  'artificial-entry': 'entree de z0',
  'first-start': 'premier depart',
  'second-start': 'second depart',
  loop: 'boucle',
};

function preparerPas(json) {
  pivots = [];
  probleme = null;
  if (json) {
    for (const ligne of json.split('\n')) {
      if (!ligne) continue;
      const e = JSON.parse(ligne);
      if (e.event === 'problem') probleme = e;
      if (e.event === 'pivot' && e.before && e.tableau) pivots.push(e);
    }
  }
  $('pas').hidden = pivots.length === 0;
  if (!pivots.length) return;
  $('curseur').max = String(pivots.length - 1);
  montrer(0);
}

// A table of the tableau: rows named by their basic variable, columns w, z,
// z0 and q; the entering column and the pivot's row marked when given.
function remplirTableau(table, titre, base, tableau, valeurs, N, entrant, ligne) {
  table.replaceChildren();
  table.createCaption().textContent = titre;
  const tete = table.createTHead().insertRow();
  const coin = document.createElement('th');
  coin.textContent = 'base';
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
  $('curseur').setAttribute('aria-valuetext', 'pivot ' + (courant + 1) + ' sur ' + pivots.length);
  const p = pivots[courant];
  const N = p.basis.length;
  const entre = nomVariable(p.entering, N);
  const sort = nomVariable(p.leaving, N);
  $('etape').textContent =
    'Pivot ' + (courant + 1) + ' sur ' + pivots.length +
    (p.path ? ', chemin ' + p.path : '') +
    ' (' + (sortes[p.kind] || p.kind) + ', iteration ' + p.iteration + ') : ' +
    entre + ' entre en ligne ' + p.row + ', ' + sort + ' sort';
  $('etape').dataset.entrant = entre;
  $('etape').dataset.sortant = sort;
  remplirTableau($('avant'), 'Avant le pivot', p.before.basis, p.before.tableau, p.before.values, N,
    p.entering, p.row);
  remplirTableau($('apres'), 'Apres le pivot', p.basis, p.tableau, p.values, N, p.entering, p.row);
  const rapports = $('rapports');
  rapports.replaceChildren();
  if (p.ratios) {
    const titre = document.createElement('p');
    titre.textContent = 'Test du rapport sur la colonne ' + entre + ' (lignes ou elle est positive) :';
    rapports.appendChild(titre);
    const liste = document.createElement('ul');
    for (const { row, ratio } of p.ratios) {
      const li = document.createElement('li');
      li.textContent = 'ligne ' + row + ' (' + nomVariable(p.before.basis[row], N) + ') : ' +
        nombre(p.before.values[row]) + ' / ' + nombre(p.before.tableau[row][p.entering]) +
        ' = ' + nombre(ratio) + (row === p.row ? '  <- ligne choisie' : '');
      if (row === p.row) li.className = 'choisi';
      liste.appendChild(li);
    }
    rapports.appendChild(liste);
  } else {
    const note = document.createElement('p');
    note.textContent = p.kind === 'artificial-entry'
      ? 'z0 entre dans la ligne du q_i le plus negatif.'
      : 'Un depart de Lemke-Howson : la ligne est choisie par la regle de depart.';
    rapports.appendChild(note);
  }
}

// ------------------------------------------------------------ the problem

function ouvrirExemple(nom) {
  const e = EXEMPLES.find((x) => x.nom === nom);
  if (!e) return false;
  $('exemple').value = nom;
  $('probleme').value = e.texte;
  majCommande();
  return true;
}

// The address: #example=NAME or #probleme=TEXT, &options=OPTIONS, &run.
function lireAdresse() {
  const parametres = new URLSearchParams(location.hash.slice(1));
  if (parametres.has('options')) choisirOptions(parametres.get('options').split(/\s+/).filter(Boolean));
  let trouve = false;
  if (parametres.has('example')) trouve = ouvrirExemple(parametres.get('example'));
  else if (parametres.has('probleme')) {
    $('probleme').value = parametres.get('probleme');
    $('exemple').value = '';
    trouve = true;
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
  $('exemple').addEventListener('change', () => ouvrirExemple($('exemple').value));
  $('fichier').addEventListener('change', async () => {
    const f = $('fichier').files[0];
    if (!f) return;
    $('probleme').value = await f.text();
    $('exemple').value = '';
    majCommande();
  });
  $('probleme').addEventListener('input', majCommande);
  for (const id of ['opt-explain', 'opt-exact', 'opt-lexico', 'opt-label', 'opt-label-k', 'opt-all'])
    $(id).addEventListener('input', majCommande);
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
  if (location.hash) lireAdresse();
  else ouvrirExemple('flcp-walkthrough');
}

initialiser();
