// SPDX-License-Identifier: MIT

// Saves a picture of the page on a 360 x 740 phone, at twice as many pixels,
// once its warning is closed, as a person first sees the form.
//   node web-screenshot.mjs SITE FILE WORK
// with DRINKCALC_CHROMIUM the browser and DRINKCALC_NODE_MODULES where npm
// installed the page tests' packages.

import path from 'node:path';
import { createRequire } from 'node:module';

import { launchChromium, serve } from '../../tests/web/machine.mjs';

const [site, file, work] = process.argv.slice(2);
const require = createRequire(path.join(process.env.DRINKCALC_NODE_MODULES, '..', 'screenshot.js'));
const puppeteer = require('puppeteer-core');

const server = await serve(site);
const browser = await launchChromium(puppeteer, work);
try {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale: 'ru-RU' });
  await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(server.url);
  await page.waitForSelector('#message[open]');
  await page.click('#ok');
  await page.waitForFunction(() => document.activeElement?.id === 'txtG');
  await page.screenshot({ path: file });
  console.log(file);
} finally {
  await browser.close();
  await server.close();
}
