// SPDX-License-Identifier: MIT

// What the page's tests share: the site served from this machine, the
// browser of the engine under test (engines.mjs), pages that record every
// problem that the engine or the server sees, and what the page must show
// (drinkcalc_cases_json: the form's texts, the messages and the shared
// tables of cases). run_page_tests.sh names them all in the environment:
//   DRINKCALC_ENGINE        chromium, firefox or webkit
//   DRINKCALC_SITE          the site's folder
//   DRINKCALC_CASES         the JSON of drinkcalc_cases_json
//   DRINKCALC_NODE_MODULES  where npm installed puppeteer-core and axe-core
//   DRINKCALC_WORK          a folder of the build tree for the browsers' files
// and the engine's browser: DRINKCALC_CHROMIUM, DRINKCALC_FIREFOX, or
// DRINKCALC_MINIBROWSER on the X display DISPLAY.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { after, before } from 'node:test';

import { launch as launchEngine } from './engines.mjs';
import { serve } from './machine.mjs';

export { serve } from './machine.mjs';

const modules = process.env.DRINKCALC_NODE_MODULES;
const require = createRequire(path.join(modules, '..', 'tests.js'));

export const engine = process.env.DRINKCALC_ENGINE;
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

// What a browser is launched with unless told otherwise: a Russian one with
// WebAssembly and JavaScript, in light colours.
const usual = { locale: 'ru-RU', scheme: 'light', webAssembly: true, javaScript: true, accessibility: false };

// A browser of the engine under test with the settings given, its files in
// the build tree under the name given.
export function launch(name, settings = {}) {
  return launchEngine(engine, { ...usual, ...settings, modules, work: path.join(process.env.DRINKCALC_WORK, name) });
}

// The site served, and browsers launched as the tests of one file ask for
// them, one for each set of settings; the tests open their pages with
// cleanPage: a page in a browser of the settings given, at the viewport
// given, that must stay clean to the end of its test, with no file missing
// on the server.
export function pagesForTests(name) {
  let server;
  const browsers = new Map();
  before(async () => {
    server = await serve(site);
  });
  after(async () => {
    for (const browser of browsers.values()) await (await browser).close();
    await server?.close();
  });
  function browserFor(settings) {
    const key = JSON.stringify({ ...usual, ...settings });
    if (!browsers.has(key)) browsers.set(key, launch(`${name}-${browsers.size}`, settings));
    return browsers.get(key);
  }
  return {
    get url() {
      return server.url;
    },
    get server() {
      return server;
    },
    async cleanPage(t, { viewport = phone, ...settings } = {}) {
      const browser = await browserFor(settings);
      const missingBefore = server.missing.length;
      const opened = await browser.newPage(viewport);
      t.after(async () => {
        const problems = [...await opened.problems(),
          ...server.missing.slice(missingBefore).map((file) => `no file for ${file}`)];
        await opened.close();
        assert.deepEqual(problems, []);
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

// Types the text into a box as a person does: all it holds selected, then
// typed over key by key, or deleted.
export async function typeInto(page, box, text) {
  await page.focus(`#${box}`);
  await page.$eval(`#${box}`, (element) => element.select());
  if (text === '') {
    await page.keyboard.press('Backspace');
  } else {
    await page.keyboard.type(text);
  }
}

export const fits = (text, box) => text.length <= cases.maxLength[box];
export const captionOf = (rows, text) => rows.find(([row]) => row === text)[1];

// The form as the start-up leaves it, under the locale of the table given.
export const startUpForm = (table) => ({
  strength: cases.form.txtG,
  people: cases.form.txtK,
  tip1: captionOf(table.strengthTips, cases.form.txtG),
  tip2: captionOf(table.companyTips, cases.form.txtK),
  level: cases.form.lstlev,
  focus: 'txtG',
  message: null,
});

// Each result of the table given that fits the boxes, and each case that
// cannot be carried out, typed in and calculated by Enter, as the message
// that each must show.
export async function calculateEach(page, table) {
  const calculations = [
    ...table.results.filter(([strength, people]) => fits(strength, 'txtG') && fits(people, 'txtK'))
      .map(([strength, people, level, prompt]) => [strength, people, level, prompt, cases.result]),
    ...table.impossible.map(([strength, people, prompt]) =>
      [strength, people, cases.form.lstlev, prompt, cases.error]),
  ];
  for (const [strength, people, level, prompt, expected] of calculations) {
    await typeInto(page, 'txtG', strength);
    await typeInto(page, 'txtK', people);
    await page.select('#lstlev', level);
    await page.focus('#txtK');
    const typed = await seen(page);
    await page.keyboard.press('Enter');
    const message = await waitForMessage(page);
    assert.deepEqual(message, { title: expected.title, prompt, style: expected.style },
      `${strength} / ${people} / ${level}: ${JSON.stringify(typed)}`);
    await page.keyboard.press('Escape');
    await waitForNoMessage(page);
  }
}

// The result of the start-up's values, under the locale of the table given.
export const startUpPrompt = (table) => table.results.find(([strength, people, level]) =>
  strength === cases.form.txtG && people === cases.form.txtK && level === cases.form.lstlev)[3];

// The page loaded again, its warning closed and the start-up's values
// calculated, with Enter each time: the result's prompt.
export async function reloadAndCalculate(page) {
  await page.reload();
  await waitForMessage(page);
  await page.keyboard.press('Enter');
  await waitForNoMessage(page);
  await page.keyboard.press('Enter');
  return (await waitForMessage(page)).prompt;
}

// Until the worker has kept the site and controls the page.
export async function waitForWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      });
    }
  });
}
