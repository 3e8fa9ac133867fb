// SPDX-License-Identifier: MIT

// What the page's tests share: the site served from this machine, Debian's
// chromium driven by puppeteer-core (machine.mjs), a page that records every request to
// another origin, every error answer and every console error, and what the
// page must show (drinkcalc_cases_json: the form's texts, the messages and
// the shared tables of cases). ctest names them all in the environment:
//   DRINKCALC_SITE          the site's folder
//   DRINKCALC_CASES         the JSON of drinkcalc_cases_json
//   DRINKCALC_NODE_MODULES  where npm installed puppeteer-core and axe-core
//   DRINKCALC_CHROMIUM      the browser
//   DRINKCALC_WORK          a folder of the build tree for the browser's files

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { after, before } from 'node:test';

import { launchChromium, serve } from './machine.mjs';

export { serve } from './machine.mjs';

const require = createRequire(path.join(process.env.DRINKCALC_NODE_MODULES, '..', 'tests.js'));
const puppeteer = require('puppeteer-core');

export const site = process.env.DRINKCALC_SITE;
export const cases = JSON.parse(fs.readFileSync(process.env.DRINKCALC_CASES, 'utf8'));
export const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// A phone, and a desktop's window.
export const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const desktop = { width: 1280, height: 800 };

// The locales of the rules' tests: the full stop, and the comma of ru-RU.
export const locales = [
  { name: 'en-US', table: cases.locales[0] },
  { name: 'ru-RU', table: cases.locales[1] },
];

// Debian's chromium, with its files in the build tree.
export function launch(name) {
  return launchChromium(puppeteer, path.join(process.env.DRINKCALC_WORK, name));
}

// A page in a context of its own (its own service workers and caches), in
// the locale, on the screen and in the colour scheme given. Its problems are
// what a clean page never has.
export async function openPage(browser, { locale = 'ru-RU', viewport = phone, scheme = 'light' } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.hostname !== '127.0.0.1') problems.push(`request to another origin: ${url}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()}`);
  });
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale });
  await page.setViewport(viewport);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  return { page, context, problems };
}

// The site served and a browser, for the tests of one file, which open their
// pages with cleanPage: a page that must stay clean to the end of its test.
export function pagesForTests(name) {
  let server;
  let browser;
  before(async () => {
    server = await serve(site);
    browser = await launch(name);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  return {
    get url() {
      return server.url;
    },
    async cleanPage(t, options) {
      const opened = await openPage(browser, options);
      t.after(async () => {
        await opened.context.close();
        assert.deepEqual(opened.problems, []);
      });
      return opened.page;
    },
  };
}

// What a person sees of the form and the message, and where the focus is.
export function seen(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    const dialog = byId('message');
    return {
      strength: byId('txtG').value,
      people: byId('txtK').value,
      tip1: byId('lbltip1').textContent,
      tip2: byId('lbltip2').textContent,
      level: byId('lstlev').selectedIndex < 0 ? null : byId('lstlev').value,
      focus: document.activeElement?.id ?? null,
      message: dialog.open ? {
        title: byId('message-title').textContent,
        prompt: byId('message-prompt').textContent,
        style: Number(dialog.dataset.style),
      } : null,
    };
  });
}

export const promptShown = (prompt) => prompt.replaceAll('\r\n', '\n');

export async function waitForMessage(page) {
  await page.waitForSelector('#message[open]');
  return (await seen(page)).message;
}

// Until the message is closed and the focus is back in the page: the dialog
// tells that it closed a moment after it did.
export async function waitForNoMessage(page) {
  await page.waitForFunction(() => {
    const focus = document.activeElement;
    return !document.getElementById('message').open && focus && focus !== document.body
      && focus.id !== 'ok';
  });
}

// The page as it starts, its warning closed with OK.
export async function loadPastWarning(page, url) {
  await page.goto(url);
  await waitForMessage(page);
  await page.click('#ok');
  await page.waitForFunction(() => document.activeElement?.id === 'txtG');
}

// Empties a box without a key, then types the text into it key by key.
export async function typeInto(page, box, text) {
  await page.$eval(`#${box}`, (element) => { element.value = ''; });
  await page.focus(`#${box}`);
  if (text === '') {
    await page.keyboard.press('Backspace');
  } else {
    await page.keyboard.type(text);
  }
}
