// SPDX-License-Identifier: MIT

// The site as files: at most 100 KB gzip-compressed file by file on the
// WebAssembly's path, all but the plain JavaScript's build, and 150 KB with
// it; a worker that keeps every one of its files and no other, the plain
// JavaScript only where it is wanted; a manifest whose icons are there at
// the sizes it names, and a Content-Security-Policy that allows no inline or
// eval'd script and nothing from another origin.
//   DRINKCALC_SITE  the site's folder

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';

const site = process.env.DRINKCALC_SITE;
const files = fs.readdirSync(site).sort();
const read = (name) => fs.readFileSync(path.join(site, name));
const worker = read('sw.js').toString();
const withoutWebAssembly = worker.match(/const WITHOUT_WEBASSEMBLY = '([^']+)';/)[1];

const gzipped = (names) => names.map((name) => [name, zlib.gzipSync(read(name), { level: 9 }).length]);
const total = (sizes) => sizes.reduce((sum, [, size]) => sum + size, 0);

test('the site is at most 100 KB gzip-compressed file by file where WebAssembly runs, and 150 KB with the plain JavaScript', (t) => {
  const sizes = gzipped(files.filter((name) => name !== withoutWebAssembly));
  const [plain] = gzipped([withoutWebAssembly]);
  t.diagnostic(`${total(sizes)} bytes gzip-compressed: ${sizes.map(([name, size]) => `${name} ${size}`).join(', ')}; `
    + `beside them ${plain.join(' ')}`);
  assert.ok(total(sizes) <= 100 * 1024, `${total(sizes)} bytes`);
  assert.ok(total(sizes) + plain[1] <= 150 * 1024, `${total(sizes) + plain[1]} bytes`);
});

test('the worker keeps every file of the site, and the page itself, under a cache of the release; the plain JavaScript apart', () => {
  const kept = JSON.parse(worker.match(/const FILES = (\[[^\]]*\]);/)[1].replaceAll('\'', '"'));
  assert.ok(files.includes(withoutWebAssembly));
  assert.deepEqual([...kept].sort(), ['./', ...files.filter((name) => name !== 'sw.js' && name !== withoutWebAssembly)].sort());
  assert.match(worker, /const CACHE = 'drinkcalc-[0-9.]+-[0-9a-f]{12}';/);
});

test('the manifest names the program and its icons, which are there at the sizes it gives', () => {
  const manifest = JSON.parse(read('manifest.webmanifest'));
  assert.equal(manifest.lang, 'ru');
  assert.ok(manifest.name && manifest.short_name && manifest.start_url && manifest.display);
  const sizes = manifest.icons.map(({ src, sizes, type }) => {
    const icon = read(src);
    if (type === 'image/png') {
      // A PNG's width and height stand in its header.
      return [sizes, `${icon.readUInt32BE(16)}x${icon.readUInt32BE(20)}`];
    }
    return [sizes, sizes];
  });
  for (const [given, actual] of sizes) assert.equal(actual, given);
  assert.deepEqual(sizes.map(([given]) => given).filter((given) => given !== 'any'),
    ['192x192', '512x512']);
  assert.ok(files.includes('favicon.ico'));
});

test('the page allows no inline or eval\'d script and nothing from another origin', () => {
  const page = read('index.html').toString();
  const policy = page.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
  const directives = Object.fromEntries(policy.split(';').map((part) => {
    const [name, ...sources] = part.trim().split(/\s+/);
    return [name, sources];
  }));
  assert.deepEqual(directives['default-src'], ["'none'"]);
  assert.deepEqual(directives['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
  for (const sources of Object.values(directives)) {
    for (const source of sources) assert.match(source, /^'(self|none|wasm-unsafe-eval)'$/, policy);
  }
  assert.doesNotMatch(page, /<script(?![^>]*\bsrc=)/, 'an inline script');
  assert.doesNotMatch(page, /\son[a-z]+=/, 'an inline handler');
});
