// SPDX-License-Identifier: MIT

// The page as a screen reader finds it on the accessibility bus (AT-SPI),
// read by accessible_page.py, in the engine under test: while a message is
// up, its dialog alone, modal, named by its title and described by its
// prompt; each box named by its caption and described by its tip, which
// follows each edit, and each tip a polite live region; the Help menu a
// button with a popup menu, expanded while the menu is open, and its item,
// which has the focus then. run_page_tests.sh --screen-reader gives the
// browser its display and the bus.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import {
  cases, loadPastWarning, pagesForTests, promptShown, seen, typeInto, waitForMessage,
} from './browser.mjs';

const pages = pagesForTests('screen-reader');
const cleanPage = (t) => pages.cleanPage(t, { accessibility: true });
const reader = fileURLToPath(new URL('accessible_page.py', import.meta.url));

// The page's objects on the bus, as accessible_page.py lists them.
const accessibleObjects = () => new Promise((resolve, reject) => {
  execFile('/usr/bin/python3', [reader, cases.form.frmMain], (error, stdout, stderr) => {
    if (error) reject(new Error(stderr || error.message));
    else resolve(JSON.parse(stdout));
  });
});

// The objects once they pass the checks given, which they may do only a
// moment after the page has changed: a browser tells the bus of a change
// after it has made it. The last failure, after 10 s.
async function heard(checks) {
  const end = Date.now() + 10000;
  for (;;) {
    const objects = await accessibleObjects();
    try {
      checks(objects);
      return objects;
    } catch (error) {
      if (Date.now() > end) throw error;
    }
  }
}

// A screen reader says a text's lines as one.
const spoken = (text) => text.replace(/\s+/g, ' ').trim();
const byId = (objects, id) => objects.find((object) => object.id === id);

test('while the warning is up, the dialog alone is there, modal, named by its title and described by its prompt', async (t) => {
  const page = await cleanPage(t);
  await page.goto(pages.url);
  await waitForMessage(page);
  await heard((objects) => {
    const shown = objects.filter(({ depth, states }) => depth === 0 && states.includes('showing'));
    assert.deepEqual(shown.map(({ role, name, description, states }) => [role, name, spoken(description),
      states.includes('modal')]),
    [['dialog', cases.warning.title, spoken(promptShown(cases.warning.prompt)), true]]);
  });
});

test('each box is named by its caption and described by its tip, which follows each edit; each tip is a polite live region', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  for (const [box, text] of [[null, null], ['txtG', '5'], ['txtK', '10'], ['txtG', ''], ['txtK', '1']]) {
    if (box) await typeInto(page, box, text);
    const { tip1, tip2 } = await seen(page);
    await heard((objects) => {
      assert.deepEqual(objects.filter(({ role }) => role === 'entry').map(({ name, description }) => [name, description]),
        [[cases.form.Label1, tip1], [cases.form.Label2, tip2]], `${box}: ${text}`);
    });
  }
  const objects = await accessibleObjects();
  assert.deepEqual(objects.filter(({ role }) => role === 'status bar').map(({ live }) => live), ['polite', 'polite']);
});

test('Help is a button with a popup menu, expanded while the menu is open, whose item has the focus', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const button = (objects, expanded) => {
    const help = byId(objects, 'mnuHelp');
    assert.deepEqual([help.name, help.haspopup, help.states.includes('has-popup'), help.states.includes('expanded')],
      [cases.form.mnuHelp, 'menu', true, expanded]);
  };
  await heard((objects) => button(objects, false));
  await page.focus('#mnuHelp');
  await page.keyboard.press('Enter');
  await heard((objects) => {
    button(objects, true);
    const menu = byId(objects, 'help');
    const item = byId(objects, 'mnuAbout');
    assert.deepEqual([menu.role, menu.name, item.role, item.name, item.states.includes('focused')],
      ['menu', cases.form.mnuHelp, 'menu item', cases.form.mnuAbout, true]);
  });
  await page.keyboard.press('Escape');
  await heard((objects) => button(objects, false));
});
