// Writes SORTIE, a script that defines CATALOGUE: the catalogue of messages
// of the WebAssembly module MODULE (lemke.js beside lemke.wasm), an array of
// [French, English] pairs, for the page's texts in English.
//   node catalogue.mjs MODULE SORTIE
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [module, sortie] = process.argv.slice(2).map((p) => path.resolve(p));
const creerLemke = createRequire(import.meta.url)(module);
const lemke = await creerLemke({
  wasmBinary: readFileSync(module.replace(/\.js$/, '.wasm')),
  print() {},
  printErr() {},
});
const entrees = lemke.catalogue();
writeFileSync(
  sortie,
  '// The catalogue of messages (src/sortie/catalogue.cpp), written by the build\n' +
    '// from the WebAssembly module: [French, English] pairs.\n' +
    'const CATALOGUE = ' + JSON.stringify(entrees, null, 0).replace(/\],\[/g, '],\n[') + ';\n',
);
