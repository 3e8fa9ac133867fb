// SPDX-License-Identifier: MIT

// The web edition's figures, in Debian's chromium: the site's size
// gzip-compressed file by file, on the WebAssembly's path and the plain
// JavaScript apart, the time from asking for the page to its warning (the
// median of RUNS fresh loads from a server on this machine), and
// Lighthouse's four scores on its mobile profile.
//   node web_bench.mjs SITE RUNS WORK
// with DRINKCALC_CHROMIUM the browser and DRINKCALC_BENCH_MODULES where npm
// installed Lighthouse (bench/web/package-lock.json); WORK takes the
// browser's profile and Lighthouse's report.

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { launchChromium, serve } from '../../tests/web/machine.mjs';

const [site, runs, work] = process.argv.slice(2);
const modules = process.env.DRINKCALC_BENCH_MODULES;
const require = createRequire(path.join(modules, '..', 'bench.js'));
const puppeteer = require('puppeteer-core');
const { default: lighthouse } = await import(pathToFileURL(path.join(modules, 'lighthouse/core/index.js')));

// The plain JavaScript, which only a browser without WebAssembly fetches,
// apart from the rest, as the worker names it.
const plain = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const WITHOUT_WEBASSEMBLY = '([^']+)';/)[1];
const sizes = fs.readdirSync(site).sort()
  .map((name) => [name, zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length]);
const total = sizes.filter(([name]) => name !== plain).reduce((sum, [, size]) => sum + size, 0);
console.log(`site: ${(total / 1024).toFixed(1)} KB gzip-compressed file by file where WebAssembly runs (${total} bytes)`);
for (const [name, size] of sizes) {
  console.log(`  ${name.padEnd(22)} ${String(size).padStart(6)}${name === plain ? '  (without WebAssembly alone)' : ''}`);
}

const server = await serve(site);
const browser = await launchChromium(puppeteer, work);
try {
  const times = [];
  for (let run = 0; run < Number(runs); ++run) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const start = performance.now();
    const navigation = page.goto(server.url);
    await page.waitForSelector('#message[open]');
    times.push(performance.now() - start);
    await navigation;
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`the warning up after ${times[Math.floor(times.length / 2)].toFixed(0)} ms, the median of ${times.length} loads (${times[0].toFixed(0)} to ${times.at(-1).toFixed(0)} ms)`);

  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const { lhr, report } = await lighthouse(server.url, {
    output: 'html',
    logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
  }, undefined, page);
  fs.writeFileSync(path.join(work, 'lighthouse.html'), report);
  console.log(`Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor} (${path.join(work, 'lighthouse.html')}):`);
  for (const category of Object.values(lhr.categories)) {
    console.log(`  ${category.title.padEnd(16)} ${Math.round(category.score * 100)}`);
    for (const audit of category.auditRefs.filter(({ weight }) => weight > 0)
      .map(({ id }) => lhr.audits[id]).filter(({ score }) => score !== null && score < 1)) {
      console.log(`    ${audit.id}: ${audit.displayValue ?? audit.score}`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
