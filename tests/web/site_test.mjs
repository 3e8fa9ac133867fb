// SPDX-License-Identifier: MIT

// The site as files: at most 150 KB gzip-compressed file by file, a worker
// that keeps every one of its files and no other, a manifest whose icons are
// there at the sizes it names, and a Content-Security-Policy that allows no
// inline or eval'd script and nothing from another origin.
//   DRINKCALC_SITE  the site's folder

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';

const site = process.env.DRINKCALC_SITE;
const files = fs.readdirSync(site).sort();
const read = (name) => fs.readFileSync(path.join(site, name));

test('the whole site is at most 150 KB, gzip-compressed file by file', (t) => {
  const sizes = files.map((name) => [name, zlib.gzipSync(read(name), { level: 9 }).length]);
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  t.diagnostic(`${total} bytes gzip-compressed: ${sizes.map(([name, size]) => `${name} ${size}`).join(', ')}`);
  assert.ok(total <= 150 * 1024, `${total} bytes`);
});

test('the worker keeps every file of the site, and the page itself, under a cache of the release', () => {
  const worker = read('sw.js').toString();
  const kept = JSON.parse(worker.match(/const FILES = (\[[^\]]*\]);/)[1].replaceAll('\'', '"'));
  assert.deepEqual([...kept].sort(), ['./', ...files.filter((name) => name !== 'sw.js')].sort());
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
