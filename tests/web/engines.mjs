// SPDX-License-Identifier: MIT

// The three engines of the browsers that phones have, from Debian's packages,
// each behind the one small interface the page's tests use: Chromium (as
// Android's Chrome) and Firefox through puppeteer-core, over DevTools and
// WebDriver BiDi, and WebKit (as every browser on an iPhone) through
// webkit.mjs. A browser is launched in the language, the colour scheme and
// with or without WebAssembly and JavaScript as given, since Firefox and
// WebKit take these for the whole browser; on an X display (DISPLAY) with
// accessibility on, for the screen reader's tests, where asked. Its pages
// come each with website data of its own, at the viewport's size, and tell
// what a clean page never has: an error, an error answer, a request to
// another origin, as far as the engine shows them.
//   launch(engine, { modules, work, locale, scheme, webAssembly, javaScript, accessibility })
//     .newPage(viewport) gives { page, problems(), close() }

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { launchChromium } from './machine.mjs';
import { launchWebKit } from './webkit.mjs';

// The problems puppeteer hears of, as they come.
function watch(page) {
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
  return problems;
}

// Pages of a puppeteer browser, each in a context of its own, set up by the
// engine once it is open.
function puppeteerPages(browser, setUp) {
  return {
    async newPage(viewport) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const problems = watch(page);
      await setUp(page, viewport);
      return { page, problems: () => problems, close: () => context.close() };
    },
    close: () => browser.close(),
  };
}

const puppeteerOf = (modules) => createRequire(path.join(modules, '..', 'engines.js'))('puppeteer-core');

// Chromium takes the language and the colours for each page, over DevTools;
// headless Chromium takes its language from nothing else.
async function chromium({ modules, work, locale, scheme, webAssembly, javaScript, accessibility }) {
  const switches = [];
  if (!webAssembly) switches.push('--js-flags=--jitless');
  if (accessibility) switches.push('--force-renderer-accessibility');
  const browser = await launchChromium(puppeteerOf(modules), work, { headless: !accessibility, switches });
  return puppeteerPages(browser, async (page, viewport) => {
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.setViewport(viewport);
    if (!javaScript) await page.setJavaScriptEnabled(false);
  });
}

// Firefox takes them as preferences of the whole browser, its language from
// the Russian language pack (firefox-esr-l10n-ru) for JavaScript's Intl. A
// phone's viewport is its size and its pixels.
async function firefox({ modules, work, locale, scheme, webAssembly, javaScript, accessibility }) {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const browser = await puppeteerOf(modules).launch({
    browser: 'firefox',
    executablePath: process.env.DRINKCALC_FIREFOX,
    headless: !accessibility,
    userDataDir: path.join(work, 'profile'),
    extraPrefsFirefox: {
      'intl.locale.requested': locale,
      'intl.accept_languages': locale,
      'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1,
      'javascript.options.wasm': webAssembly,
      'javascript.enabled': javaScript,
    },
    env: { ...process.env, HOME: work, XDG_CONFIG_HOME: work, XDG_CACHE_HOME: work },
  });
  return puppeteerPages(browser, async (page, { width, height, deviceScaleFactor }) => {
    await page.setViewport({ width, height, deviceScaleFactor });
  });
}

async function webkit({ work, locale, scheme, webAssembly, javaScript }) {
  const browser = await launchWebKit(work, { miniBrowser: process.env.DRINKCALC_MINIBROWSER, locale, webAssembly });
  return {
    newPage: (viewport) => browser.newPage({ viewport, scheme, javaScript }),
    close: () => browser.close(),
  };
}

export const engines = { chromium, firefox, webkit };

export function launch(engine, options) {
  return engines[engine](options);
}
