// SPDX-License-Identifier: MIT

// The page where the browser runs no WebAssembly, as under iOS's Lockdown
// Mode: the same rules in plain JavaScript, which only such a browser
// fetches, show the warning first and every result and error of the shared
// table, and the worker keeps them for use offline; a browser that runs
// WebAssembly never fetches them, but where its WebAssembly fails. Where the
// browser runs no JavaScript, the page shows its note, and nothing else.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  calculateEach, cases, launch, locales, pagesForTests, phone, promptShown, reloadAndCalculate, seen, serve, site,
  startUpForm, startUpPrompt, waitForMessage, waitForNoMessage, waitForWorker,
} from './browser.mjs';

const pages = pagesForTests('fallback');
const { cleanPage } = pages;

// The plain JavaScript's file, as the worker names it.
const plainJavaScript = `/${fs.readFileSync(path.join(site, 'sw.js'), 'utf8')
  .match(/const WITHOUT_WEBASSEMBLY = '([^']+)';/)[1]}`;

// The site's files that the worker keeps.
const keptFiles = (page) => page.evaluate(async () => {
  const [name] = await caches.keys();
  const requests = await (await caches.open(name)).keys();
  return requests.map((request) => new URL(request.url).pathname);
});

test('without WebAssembly the warning comes first, then the form, and every result and error is right', async (t) => {
  const page = await cleanPage(t, { webAssembly: false });
  const asked = pages.server.requested.length;
  await page.goto(pages.url);
  assert.deepEqual(await waitForMessage(page), {
    title: cases.warning.title, prompt: promptShown(cases.warning.prompt), style: cases.warning.style,
  });
  assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
  assert.ok(pages.server.requested.slice(asked).includes(plainJavaScript));
  await page.keyboard.press('Enter');
  await waitForNoMessage(page);
  assert.deepEqual(await seen(page), startUpForm(locales[1].table));
  await calculateEach(page, locales[1].table);
});

test('the plain JavaScript is fetched and kept for use offline where WebAssembly is missing, and nowhere else', async (t) => {
  for (const webAssembly of [true, false]) {
    const page = await cleanPage(t, { webAssembly });
    const server = await serve(site);
    t.after(() => server.close());
    await page.goto(server.url);
    await waitForMessage(page);
    await waitForWorker(page);
    assert.equal(server.requested.includes(plainJavaScript), !webAssembly, `WebAssembly: ${webAssembly}`);
    assert.equal((await keptFiles(page)).includes(plainJavaScript), !webAssembly, `WebAssembly: ${webAssembly}`);
    if (!webAssembly) {
      await server.close();
      assert.equal(await reloadAndCalculate(page), startUpPrompt(locales[1].table));
    }
  }
});

test('where WebAssembly fails, on a module the browser cannot compile, the plain JavaScript takes its place', async (t) => {
  const failing = path.join(process.env.DRINKCALC_WORK, 'failing-site');
  fs.rmSync(failing, { recursive: true, force: true });
  fs.cpSync(site, failing, { recursive: true });
  fs.writeFileSync(path.join(failing, 'drinkcalc.wasm'), 'no WebAssembly');
  const server = await serve(failing);
  t.after(() => server.close());
  // Not a clean page: the loader tells of the module's failure on the console.
  const browser = await launch('fallback-failing');
  try {
    const { page, close } = await browser.newPage(phone);
    await page.goto(server.url);
    await waitForMessage(page);
    assert.equal(await page.evaluate(() => typeof WebAssembly), 'object');
    assert.ok(server.requested.includes(plainJavaScript));
    assert.equal(await reloadAndCalculate(page), startUpPrompt(locales[1].table));
    await close();
  } finally {
    await browser.close();
  }
});

test('without JavaScript the page shows its note, and nothing else', async (t) => {
  for (const scheme of ['light', 'dark']) {
    const page = await cleanPage(t, { javaScript: false, scheme });
    await page.goto(pages.url);
    assert.deepEqual(await page.evaluate(() => ({
      text: document.body.innerText.trim(),
      // Every element that takes room on the screen, but the note's own.
      shown: [...document.body.querySelectorAll('*')]
        .filter((element) => !element.closest('noscript') && element.getClientRects().length > 0)
        .map((element) => element.id || element.tagName),
      filled: document.documentElement.classList.contains('filled'),
    })), { text: cases.scriptNeeded, shown: [], filled: false }, scheme);
  }
});
