// Reads each record of a table as a JavaScript SGF parser reads it, and the
// file igo-gtp wrote from it, and compares their main lines: the same nodes,
// and in each the same values of every property the program keeps (point
// lists as sets, compressed lists expanded, a pass as an empty value).
// Usage: node compare.js MODULE_DIR TABLE_DIR WRITTEN_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const [moduleDir, tableDir, writtenDir] = process.argv.slice(2);
const sgf = require(path.join(moduleDir, 'node_modules', '@sabaki', 'sgf'));

const kept = new Set(['B', 'W', 'AB', 'AW', 'AE', 'SZ', 'KM', 'HA', 'PB', 'PW', 'DT', 'RE', 'RU',
  'EV', 'PC', 'GN', 'BR', 'WR', 'GC', 'SO', 'US', 'PL', 'C']);
const points = new Set(['AB', 'AW', 'AE']);

function expand(values) {
  const out = [];
  for (const v of values) {
    const m = /^([a-s])([a-s]):([a-s])([a-s])$/.exec(v);
    if (!m) { out.push(v); continue; }
    const [x1, y1, x2, y2] = m.slice(1).map(c => c.charCodeAt(0));
    for (let x = Math.min(x1, x2); x <= Math.max(x1, x2); x++)
      for (let y = Math.min(y1, y2); y <= Math.max(y1, y2); y++)
        out.push(String.fromCharCode(x, y));
  }
  return out.sort();
}

function normal(data, root) {
  const out = {};
  for (const id of Object.keys(data).sort()) {
    if (!kept.has(id)) continue;
    let v = data[id];
    if (points.has(id)) v = expand(v);
    if ((id === 'B' || id === 'W') && v[0] === 'tt') v = [''];
    out[id] = v;
  }
  if (root && !out.SZ) out.SZ = ['19'];
  return out;
}

function mainLine(text) {
  const trees = sgf.parse(text);
  const nodes = [];
  for (let n = trees[0]; n; n = n.children[0]) nodes.push(normal(n.data, nodes.length === 0));
  return nodes;
}

let failures = 0, files = 0;
const table = fs.readFileSync(path.join(tableDir, 'charsets.txt'), 'utf8').split('\n');
for (const line of table) {
  if (!line.trim() || line.startsWith('#')) continue;
  const [name, charset] = line.split(/\s+/);
  files++;
  const original = new TextDecoder(charset).decode(fs.readFileSync(path.join(tableDir, name)));
  const written = fs.readFileSync(path.join(writtenDir, name), 'utf8');
  const a = mainLine(original), b = mainLine(written);
  // A record without komi is written with komi 0.
  if (a.length && b.length && !a[0].KM && b[0].KM && parseFloat(b[0].KM[0]) === 0) delete b[0].KM;
  const problems = [];
  if (a.length !== b.length) problems.push(`${a.length} nodes on the main line, written ${b.length}`);
  for (let i = 0; i < Math.min(a.length, b.length); i++) {
    const x = JSON.stringify(a[i]), y = JSON.stringify(b[i]);
    if (x !== y) problems.push(`node ${i}: ${x}\n    written: ${y}`);
  }
  if (problems.length) {
    failures++;
    console.log(`${name}:\n  ` + problems.join('\n  '));
  }
}
console.log(`${files} records compared, ${failures} differ`);
process.exit(failures || files === 0 ? 1 : 0);
