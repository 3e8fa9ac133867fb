// SPDX-License-Identifier: MIT

// WebKitGTK as the page's tests drive it: its MiniBrowser through
// WebKitWebDriver (W3C WebDriver, HTTP), on the X display the tests are
// given, behind the few calls of puppeteer's pages that the tests make. Each
// page is a session of its own, a browser with website data of its own. The
// language and WebAssembly are the browser's environment; the colour scheme
// and JavaScript, its options.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// WebDriver's codes of the keys the tests press.
const keys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Escape: '\uE00C',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015',
};
const key = (name) => keys[name] ?? name;

// MiniBrowser's toolbar would keep its window some 450 px wide: GTK's own
// stylesheet of the user lets it shrink to a phone's width.
const narrowToolbar = 'button, entry { min-width: 0; padding: 0; margin: 0; }\n';

// What each page keeps of its problems, which WebDriver does not tell.
const problemsScript = fileURLToPath(new URL('webkit_problems.js', import.meta.url));

const poll = (milliseconds) => new Promise((resolve) => { setTimeout(resolve, milliseconds); });

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A function and its arguments as the body of a WebDriver script: the
// function's own text, so that nothing is compiled in the page, whose
// Content-Security-Policy forbids it.
const script = (fn) => (typeof fn === 'string' ? fn : `return (${fn}).apply(null, arguments);`);

class WebKitPage {
  #call;

  constructor(call) {
    this.#call = call;
    this.keyboard = {
      press: (name) => this.#keys([{ type: 'keyDown', value: key(name) }, { type: 'keyUp', value: key(name) }]),
      type: (text) => this.#keys([...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }])),
      down: (name) => this.#keys([{ type: 'keyDown', value: key(name) }]),
      up: (name) => this.#keys([{ type: 'keyUp', value: key(name) }]),
    };
  }

  #keys(actions) {
    return this.#call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  goto(url) {
    return this.#call('POST', '/url', { url });
  }

  reload() {
    return this.#call('POST', '/refresh', {});
  }

  title() {
    return this.#call('GET', '/title');
  }

  evaluate(fn, ...args) {
    return this.#call('POST', '/execute/sync', { script: script(fn), args });
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`return (${fn})(document.querySelector(arguments[0]), ...[...arguments].slice(1));`,
      selector, ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate(`return (${fn})([...document.querySelectorAll(arguments[0])], ...[...arguments].slice(1));`,
      selector, ...args);
  }

  // Until the function gives something true, asked every 50 ms (or as
  // often as given), for 30 s (or as long as given).
  async waitForFunction(fn, { polling = 50, timeout = 30000 } = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${fn}`);
      await poll(polling);
    }
  }

  waitForSelector(selector) {
    return this.waitForFunction((wanted) => document.querySelector(wanted) !== null, {}, selector);
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  // As puppeteer selects: the value set, and the events of a choice.
  select(selector, value) {
    return this.$eval(selector, (element, wanted) => {
      element.value = wanted;
      element.dispatchEvent(new Event('input', { bubbles: true }));
      element.dispatchEvent(new Event('change', { bubbles: true }));
    }, value);
  }

  async click(selector) {
    const found = await this.#call('POST', '/element', { using: 'css selector', value: selector });
    await this.#call('POST', `/element/${Object.values(found)[0]}/click`, {});
  }

  async screenshot({ path: file }) {
    fs.writeFileSync(file, Buffer.from(await this.#call('GET', '/screenshot'), 'base64'));
  }
}

// WebKitWebDriver, which drives one session at a time, in the environment
// given, with its output in the folder given; call() sends it a command.
async function startDriver(folder, env) {
  const port = await freePort();
  const log = fs.openSync(path.join(folder, 'webdriver.log'), 'w');
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', log, log] });
  fs.closeSync(log);
  const stop = () => driver.kill();
  process.on('exit', stop);
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      await fetch(`${base}/status`);
      break;
    } catch (error) {
      if (tries === 200 || driver.exitCode !== null) throw error;
      await poll(50);
    }
  }
  return {
    async call(method, url, body) {
      const response = await fetch(`${base}${url}`, {
        method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
      });
      const { value } = await response.json();
      if (value?.error) throw new Error(`${method} ${url}: ${value.error}: ${value.message}`);
      return value;
    },
    async stop() {
      process.off('exit', stop);
      if (driver.exitCode !== null || driver.signalCode !== null) return;
      const ended = new Promise((resolve) => { driver.once('exit', resolve); });
      driver.kill();
      await ended;
    },
  };
}

// A browser: what its pages are started with, each by a WebKitWebDriver of
// its own, in a folder of its own.
export function launchWebKit(work, { miniBrowser, locale, webAssembly }) {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(path.join(work, 'gtk-3.0'), { recursive: true });
  fs.writeFileSync(path.join(work, 'gtk-3.0', 'gtk.css'), narrowToolbar);
  const posixLocale = `${locale.replace('-', '_')}.UTF-8`;
  const env = {
    ...process.env, HOME: work, XDG_CONFIG_HOME: work, XDG_CACHE_HOME: work, XDG_DATA_HOME: work,
    LC_ALL: posixLocale, LANG: posixLocale,
  };
  delete env.LANGUAGE;
  if (!webAssembly) env.JSC_useWasm = 'false';
  let pages = 0;

  return {
    async newPage({ viewport, scheme, javaScript }) {
      const folder = path.join(work, `page-${++pages}`);
      fs.mkdirSync(folder);
      const driver = await startDriver(folder, env);
      const args = ['--automation', `--user-script-at-start=${problemsScript}`];
      if (scheme === 'dark') args.push('--dark-mode');
      if (!javaScript) args.push('--enable-javascript=false');
      const { sessionId } = await driver.call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args } } },
      });
      const session = (method, url, body) => driver.call(method, `/session/${sessionId}${url}`, body);
      const page = new WebKitPage(session);
      await fitWindow(page, session, viewport);
      return {
        page,
        problems: () => page.evaluate(() => JSON.parse(sessionStorage.getItem('drinkcalc-test-problems') ?? '[]')),
        async close() {
          await session('DELETE', '');
          await driver.stop();
        },
      };
    },
    // Each page's driver ends with the page.
    async close() {},
  };
}

// The window made as large as the page's viewport, with the toolbar above.
async function fitWindow(page, session, { width, height }) {
  await session('POST', '/window/rect', { width, height });
  const [innerWidth, innerHeight] = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  await session('POST', '/window/rect', { width: 2 * width - innerWidth, height: 2 * height - innerHeight });
  await page.waitForFunction((w, h) => window.innerWidth === w && window.innerHeight === h,
    { timeout: 5000 }, width, height);
}
