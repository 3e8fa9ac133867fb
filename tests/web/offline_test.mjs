// SPDX-License-Identifier: MIT

// The site on its own: the warning is up within 1 s of asking for the page
// from a server on this machine; once visited, the page starts and
// calculates with the server gone; and a new release's worker replaces the
// cache of the one before.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  cases, launch, loadPastWarning, phone, reloadAndCalculate, serve, site, startUpPrompt, waitForMessage,
  waitForWorker,
} from './browser.mjs';

let browser;

before(async () => {
  browser = await launch('offline');
});

after(async () => {
  await browser?.close();
});

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('the warning is up within 1 s of asking for the page', async (t) => {
  const server = await serve(site);
  t.after(() => server.close());
  const times = [];
  for (let run = 0; run < 5; ++run) {
    const { page, problems, close } = await browser.newPage(phone);
    const start = performance.now();
    const navigation = page.goto(server.url);
    await waitForMessage(page);
    times.push(performance.now() - start);
    await navigation;
    const found = await problems();
    await close();
    assert.deepEqual(found, []);
  }
  t.diagnostic(`warning up after ${times.map((time) => time.toFixed(0)).join(', ')} ms; median ${median(times).toFixed(0)} ms`);
  assert.ok(median(times) < 1000, `median ${median(times)} ms`);
});

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('once visited, the page starts and calculates with no server; a new release replaces the cache', async (t) => {
  const { page, problems, close } = await browser.newPage(phone);
  t.after(close);
  const first = await serve(site);
  await loadPastWarning(page, first.url);
  await waitForWorker(page);
  const [kept] = await cacheNames(page);
  assert.match(kept, /^drinkcalc-/);
  await first.close();

  assert.equal(await reloadAndCalculate(page), startUpPrompt(cases.locales[1]));
  assert.deepEqual(await problems(), []);

  // The next release: a site whose worker has a cache of another name.
  const next = path.join(process.env.DRINKCALC_WORK, 'next-release');
  fs.rmSync(next, { recursive: true, force: true });
  fs.cpSync(site, next, { recursive: true });
  const worker = fs.readFileSync(path.join(next, 'sw.js'), 'utf8');
  fs.writeFileSync(path.join(next, 'sw.js'), worker.replace(kept, `${kept}-next`));
  const second = await serve(next, first.port);
  t.after(() => second.close());
  await page.reload();
  await page.waitForFunction(async (name) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === name;
  }, { polling: 100, timeout: 10000 }, `${kept}-next`);
});
