// Writes the project's documents as pages of the site: each Markdown file
// given (relative to ROOT) becomes the same path with .html in SITE, in the
// Markdown the documents use (headings with GitHub's anchors, paragraphs,
// lists, tables, fenced code, images, links, code spans, bold and italics;
// HTML comments left out). A link to another document given becomes a link
// to its page, a link to a gallery example's inputs.dat opens it in the
// page, a link to examples/ the page itself; a link to a file the site does
// not hold is left as its text.
//   node documents.mjs ROOT SITE FILE.md...
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [racine, site, ...fichiers] = process.argv.slice(2);
const pages = new Set(fichiers.map((f) => path.posix.normalize(f)));

const echapper = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The anchor GitHub gives a heading's text: lower case, without what is
// neither a letter, a digit, a blank, '-' nor '_', the blanks as '-';
// a repeated anchor gets -1, -2, ...
function ancre(texte, vues) {
  const base = texte.toLowerCase().replace(/[^\p{L}\p{N}\s_-]/gu, '').replace(/\s/g, '-');
  let a = base;
  for (let i = 1; vues.has(a); ++i) a = `${base}-${i}`;
  vues.add(a);
  return a;
}

// The target of a link or an image of the document `fichier` on the site,
// or null when the site does not hold it.
function cible(fichier, href) {
  if (/^[a-z]+:/i.test(href) || href.startsWith('#')) return href;
  const [chemin, fragment] = href.split('#');
  const vers = path.posix.normalize(path.posix.join(path.posix.dirname(fichier), chemin));
  const depuis = path.posix.dirname(fichier);
  const relatif = (p) => path.posix.relative(depuis, p) || '.';
  const suite = fragment !== undefined ? '#' + fragment : '';
  if (pages.has(vers)) return relatif(vers.replace(/\.md$/, '.html')) + suite;
  let m = vers.match(/^examples\/([^/]+)\/inputs\.dat$/);
  if (m) return relatif('index.html') + '#example=' + encodeURIComponent(m[1]);
  if (/^examples\/?$/.test(vers)) return relatif('index.html');
  if (/^docs\/images\/[^/]+$/.test(vers)) return relatif(vers);
  m = vers.match(/^examples\/[^/]+\/[^/]+\.nfg$/);
  if (m) return relatif(vers);
  return null;
}

// The inline markup of a text: its code spans set aside, then its images,
// links, bold and italics.
function enLigne(fichier, texte) {
  const codes = [];
  const sans = texte.replace(/(`+)(.*?[^`])\1(?!`)/gs, (_, __, c) => {
    codes.push('<code>' + echapper(c.replace(/^ (.*) $/, '$1')) + '</code>');
    return `\u0000${codes.length - 1}\u0000`;
  });
  return liens(fichier, sans).replace(/\u0000(\d+)\u0000/g, (_, k) => codes[Number(k)]);
}
function liens(fichier, texte) {
  const lien = /(!?)\[([^\]]*)\]\(([^)\s]*)\)/g;
  let html = '';
  let fin = 0;
  for (const m of texte.matchAll(lien)) {
    html += emphase(echapper(texte.slice(fin, m.index)));
    fin = m.index + m[0].length;
    const vers = cible(fichier, m[3]);
    const dedans = emphase(echapper(m[2]));
    if (m[1]) {
      html += vers === null ? dedans : `<img src="${echapper(vers)}" alt="${dedans}">`;
    } else {
      html += vers === null ? `<span class="hors-site">${dedans}</span>` : `<a href="${echapper(vers)}">${dedans}</a>`;
    }
  }
  return html + emphase(echapper(texte.slice(fin)));
}
function emphase(html) {
  return html
    .replace(/\*\*(\S(?:[\s\S]*?\S)?)\*\*/g, '<strong>$1</strong>')
    .replace(/(^|[\s(])\*(\S(?:[\s\S]*?\S)?)\*(?=$|[\s.,;:!?)])/g, '$1<em>$2</em>')
    .replace(/(^|[\s(])_(\S(?:[\s\S]*?\S)?)_(?=$|[\s.,;:!?)])/g, '$1<em>$2</em>');
}
const texteSeul = (s) => s.replace(/`+/g, '').replace(/!?\[([^\]]*)\]\([^)]*\)/g, '$1').replace(/\*\*|__/g, '');

// The cells of a table's line "| a | b |".
const cellules = (ligne) => ligne.trim().replace(/^\|/, '').replace(/\|$/, '').split(/(?<!\\)\|/).map((c) => c.trim().replace(/\\\|/g, '|'));

// The page of the document `fichier` (its Markdown text `md`).
function page(fichier, md) {
  const lignes = md.replace(/<!--[\s\S]*?-->\n?/g, '').split('\n');
  const vues = new Set();
  let titre = fichier;
  let html = '';
  let i = 0;
  const debutDeBloc = (l) => /^(#{1,6} |```|\|)/.test(l) || /^\s*([-*]|\d+\.) /.test(l) || l.trim() === '';
  while (i < lignes.length) {
    const l = lignes[i];
    let m;
    if (l.trim() === '') {
      ++i;
    } else if ((m = l.match(/^(#{1,6}) (.*)$/))) {
      const n = m[1].length;
      if (n === 1 && titre === fichier) titre = texteSeul(m[2]);
      html += `<h${n} id="${ancre(texteSeul(m[2]), vues)}">${enLigne(fichier, m[2])}</h${n}>\n`;
      ++i;
    } else if ((m = l.match(/^```(\S*)/))) {
      const code = [];
      for (++i; i < lignes.length && !/^```\s*$/.test(lignes[i]); ++i) code.push(lignes[i]);
      ++i;
      html += `<pre><code${m[1] ? ` class="langue-${echapper(m[1])}"` : ''}>${echapper(code.join('\n'))}</code></pre>\n`;
    } else if (l.startsWith('|') && i + 1 < lignes.length && /^\|?\s*:?-+/.test(lignes[i + 1])) {
      const tete = cellules(l);
      const alignements = cellules(lignes[i + 1]).map((c) => (c.endsWith(':') ? (c.startsWith(':') ? 'center' : 'right') : ''));
      const style = (k) => (alignements[k] ? ` style="text-align: ${alignements[k]}"` : '');
      html += '<table>\n<thead><tr>' + tete.map((c, k) => `<th${style(k)}>${enLigne(fichier, c)}</th>`).join('') + '</tr></thead>\n<tbody>\n';
      for (i += 2; i < lignes.length && lignes[i].startsWith('|'); ++i) {
        html += '<tr>' + cellules(lignes[i]).map((c, k) => `<td${style(k)}>${enLigne(fichier, c)}</td>`).join('') + '</tr>\n';
      }
      html += '</tbody>\n</table>\n';
    } else if ((m = l.match(/^(\s*)([-*]|\d+\.) /))) {
      const ordonnee = /\d/.test(m[2]);
      const elements = [];
      while (i < lignes.length && (m = lignes[i].match(/^(\s*)([-*]|\d+\.) (.*)$/)) && /\d/.test(m[2]) === ordonnee) {
        const texte = [m[3]];
        for (++i; i < lignes.length && /^\s+\S/.test(lignes[i]) && !/^\s*([-*]|\d+\.) /.test(lignes[i]); ++i) texte.push(lignes[i].trim());
        elements.push(texte.join('\n'));
      }
      const balise = ordonnee ? 'ol' : 'ul';
      html += `<${balise}>\n` + elements.map((e) => `<li>${enLigne(fichier, e)}</li>\n`).join('') + `</${balise}>\n`;
    } else if (l.startsWith('>')) {
      const texte = [];
      for (; i < lignes.length && lignes[i].startsWith('>'); ++i) texte.push(lignes[i].replace(/^> ?/, ''));
      html += `<blockquote><p>${enLigne(fichier, texte.join('\n'))}</p></blockquote>\n`;
    } else {
      const texte = [l];
      for (++i; i < lignes.length && !debutDeBloc(lignes[i]) && !lignes[i].startsWith('>'); ++i) texte.push(lignes[i]);
      html += `<p>${enLigne(fichier, texte.join('\n'))}</p>\n`;
    }
  }
  const feuille = path.posix.relative(path.posix.dirname(fichier), 'style.css');
  const accueil = path.posix.relative(path.posix.dirname(fichier), 'index.html');
  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${echapper(titre)}</title>
<link rel="stylesheet" href="${feuille}">
<link rel="icon" href="data:,">
</head>
<body class="document">
<nav><a href="${accueil}">lemke</a></nav>
<main>
${html}</main>
</body>
</html>
`;
}

for (const fichier of pages) {
  const sortie = path.join(site, fichier.replace(/\.md$/, '.html'));
  mkdirSync(path.dirname(sortie), { recursive: true });
  writeFileSync(sortie, page(fichier, readFileSync(path.join(racine, fichier), 'utf8')));
}
