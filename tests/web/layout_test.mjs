// SPDX-License-Identifier: MIT

// The page on a phone and on a desktop, in light and in dark: no sideways
// scrolling at 320 CSS px, the whole form on a 360 x 740 phone's first
// screen, controls of 44 x 44 CSS px and more, zoom allowed, message boxes
// fitted to what they say, the window's rows on a wide screen; and axe-core
// finds no violation of WCAG 2.2 AA or of its best practices, over the form
// and over each kind of message.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  axeSource, desktop, loadPastWarning, pagesForTests, phone, waitForMessage, waitForNoMessage,
} from './browser.mjs';

const pages = pagesForTests('layout');
const { cleanPage } = pages;

// The places of the controls that a person touches, in CSS px.
function places(page) {
  return page.evaluate(() => Object.fromEntries(
    ['mnuHelp', 'txtG', 'lbltip1', 'txtK', 'lbltip2', 'CmdCalc', 'lstlev', 'form'].map((id) => {
      const { left, top, right, bottom, width, height } =
        document.getElementById(id).getBoundingClientRect();
      return [id, { left, top, right, bottom, width, height }];
    })));
}

const touchable = ['mnuHelp', 'txtG', 'txtK', 'CmdCalc', 'lstlev'];

test('at 320 CSS px nothing scrolls sideways, and every control is 44 x 44 or more', async (t) => {
  for (const width of [320, 360]) {
    const page = await cleanPage(t, { viewport: { ...phone, width, height: 640 } });
    await loadPastWarning(page, pages.url);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
      `${width} px`);
    const at = await places(page);
    for (const control of touchable) {
      assert.ok(at[control].width >= 44 && at[control].height >= 44,
        `${control} at ${width} px: ${at[control].width} x ${at[control].height}`);
    }
    // The About item of the open menu, and a message's OK.
    const size = (control) => page.$eval(`#${control}`, (element) => {
      const { width: w, height: h } = element.getBoundingClientRect();
      return [w, h];
    });
    await page.click('#mnuHelp');
    await page.waitForSelector('#help:popover-open');
    const item = await size('mnuAbout');
    await page.click('#mnuAbout');
    await waitForMessage(page);
    for (const [control, [w, h]] of [['mnuAbout', item], ['ok', await size('ok')]]) {
      assert.ok(w >= 44 && h >= 44, `${control} at ${width} px: ${w} x ${h}`);
    }
  }
});

test('on a 360 x 740 phone the whole form is on the first screen, as the window has it', async (t) => {
  const page = await cleanPage(t, { viewport: phone });
  await loadPastWarning(page, pages.url);
  const at = await places(page);
  assert.ok(at.form.bottom <= phone.height, `the form ends at ${at.form.bottom}`);
  // The boxes above one another, the button beside them, the level under them.
  assert.ok(at.txtG.bottom <= at.txtK.top && at.txtK.bottom <= at.lstlev.top);
  assert.ok(at.CmdCalc.left >= at.lbltip1.right && at.CmdCalc.left >= at.txtK.right);
  // Zoom stays allowed.
  const viewport = await page.$eval('meta[name=viewport]', (meta) => meta.content);
  assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
});

// Each kind of message the form shows, by its name and how a person asks for
// it with the mouse: a result, an error and About, whose menu, once open, is
// given to the function given.
const messages = (page, menuOpen = async () => {}) => [
  ['a result', () => page.click('#CmdCalc')],
  ['an error', async () => {
    await page.$eval('#txtG', (box) => { box.value = '0'; });
    await page.click('#CmdCalc');
  }],
  ['About', async () => {
    await page.click('#mnuHelp');
    await page.waitForSelector('#help:popover-open');
    await menuOpen();
    await page.click('#mnuAbout');
  }],
];

// What a message box takes of the screen, and the room it leaves below its
// button beyond the button's margin and its own border.
const messageBox = (page) => page.evaluate(() => {
  const box = document.getElementById('message');
  const ok = document.getElementById('ok');
  const below = box.getBoundingClientRect().bottom - ok.getBoundingClientRect().bottom
    - parseFloat(getComputedStyle(ok).marginBottom) - parseFloat(getComputedStyle(box).borderBottomWidth);
  return { share: box.getBoundingClientRect().height / window.innerHeight, below };
});

test('on a 360 x 740 phone each message box is fitted to what it says, within about half the screen', async (t) => {
  const page = await cleanPage(t, { viewport: phone });
  await page.goto(pages.url);
  for (const [name, show] of [['the warning', async () => {}], ...messages(page)]) {
    await show();
    await waitForMessage(page);
    const { share, below } = await messageBox(page);
    assert.ok(share <= 0.6, `${name}: ${Math.round(share * 100)} % of the screen`);
    assert.ok(Math.abs(below) <= 1, `${name}: ${below} px below its button`);
    await page.keyboard.press('Escape');
    await waitForNoMessage(page);
  }
});

test('on a wide screen each row holds its caption, its box and its tip, the button beside them', async (t) => {
  const page = await cleanPage(t, { viewport: desktop });
  await loadPastWarning(page, pages.url);
  const at = await places(page);
  for (const [box, tip] of [['txtG', 'lbltip1'], ['txtK', 'lbltip2']]) {
    assert.ok(at[tip].left >= at[box].right, `${tip} right of ${box}`);
    assert.ok(at[tip].top < at[box].bottom && at[tip].bottom > at[box].top, `${tip} beside ${box}`);
  }
  assert.ok(at.CmdCalc.left >= Math.max(at.lbltip1.right, at.lbltip2.right));
  assert.ok(at.CmdCalc.top <= at.txtG.top && at.CmdCalc.bottom >= at.lstlev.bottom);
});

test('the dark scheme changes the colours', async (t) => {
  const colours = {};
  for (const scheme of ['light', 'dark']) {
    const page = await cleanPage(t, { scheme });
    await loadPastWarning(page, pages.url);
    colours[scheme] = await page.evaluate(() => {
      const style = getComputedStyle(document.body);
      return [style.backgroundColor, style.color];
    });
  }
  assert.deepEqual(colours.light, ['rgb(224, 224, 224)', 'rgb(0, 0, 0)']);
  assert.notDeepEqual(colours.dark, colours.light);
});

const standards = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async (tags) => {
    const results = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return results.violations.map(({ id, nodes }) => `${id}: ${nodes.map((n) => n.target).join(' ')}`);
  }, standards);
}

for (const scheme of ['light', 'dark']) {
  for (const viewport of [phone, desktop]) {
    test(`axe finds no violation in ${scheme}, ${viewport.width} px wide: the warning, the form, a result, an error, About`, async (t) => {
      const page = await cleanPage(t, { scheme, viewport });
      await page.goto(pages.url);
      await waitForMessage(page);
      assert.deepEqual(await violations(page), [], 'the warning');
      await page.keyboard.press('Enter');
      await waitForNoMessage(page);
      assert.deepEqual(await violations(page), [], 'the form');
      const menuOpen = async () => assert.deepEqual(await violations(page), [], 'the open menu');
      for (const [name, show] of messages(page, menuOpen)) {
        await show();
        await waitForMessage(page);
        assert.deepEqual(await violations(page), [], name);
        await page.keyboard.press('Escape');
        await waitForNoMessage(page);
      }
    });
  }
}
