// SPDX-License-Identifier: MIT

// The page behaves as the window does: the start-up order, the tips and the
// results of the shared tables of cases typed as a person types them, in
// both locales, the keys of the window, the messages and About from the Help
// menu, a menu button, and a clean page throughout (no request to another
// origin, no error answer, no console error). Where the window waits for a
// key's release, the page runs a tip's rule as an edit of its box completes,
// and writes a tip only when it changes. What the accessibility tree holds
// is checked here in Chromium, whose tree puppeteer reads; every engine's is
// read on AT-SPI (screen_reader_test.mjs).

import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  calculateEach, captionOf, cases, engine, fits, loadPastWarning, locales, pagesForTests, promptShown, seen,
  startUpForm, startUpPrompt, typeInto, waitForMessage, waitForNoMessage,
} from './browser.mjs';

const pages = pagesForTests('page');
const { cleanPage } = pages;

test('the warning comes first over an inert form; then both tips, the level and the focus', async (t) => {
  const page = await cleanPage(t);
  await page.goto(pages.url);
  const warning = await waitForMessage(page);
  assert.deepEqual(warning, {
    title: cases.warning.title, prompt: promptShown(cases.warning.prompt), style: cases.warning.style,
  });
  assert.equal(await page.title(), cases.form.frmMain);
  const behind = await seen(page);
  assert.deepEqual([behind.strength, behind.people, behind.tip1, behind.tip2, behind.level],
    [cases.form.txtG, cases.form.txtK, '', '', null]);
  assert.equal(behind.focus, 'ok');
  // Nothing behind the dialog takes the focus, by script or by Tab, which
  // goes from the dialog to the browser's own controls and back.
  const behindTheDialog = ['mnuHelp', 'txtG', 'txtK', 'CmdCalc', 'lstlev'];
  assert.ok(!behindTheDialog.includes(await page.evaluate(() => {
    document.getElementById('txtG').focus();
    return document.activeElement.id;
  })));
  for (let tab = 0; tab < 4; ++tab) {
    await page.keyboard.press('Tab');
    assert.ok(!behindTheDialog.includes((await seen(page)).focus));
  }
  await page.focus('#ok');
  if (engine === 'chromium') {
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    assert.deepEqual(tree.children.map(({ role, name }) => [role, name]),
      [['dialog', cases.warning.title]]);
  }

  await page.keyboard.press('Enter');
  await waitForNoMessage(page);
  assert.deepEqual(await seen(page), startUpForm(locales[1].table));
});

test('the form shows the window\'s texts, its levels, and boxes that take 2 and 3 characters', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const texts = await page.evaluate(() => Object.fromEntries(
    ['frmMain', 'mnuHelp', 'mnuAbout', 'Label1', 'Label2', 'Label3', 'CmdCalc']
      .map((id) => [id, document.getElementById(id).textContent])));
  for (const [id, text] of Object.entries(texts)) assert.equal(text, cases.form[id], id);
  assert.deepEqual(await page.$$eval('#lstlev option', (options) => options.map((o) => o.text)),
    cases.levels);
  // Each box is named by its caption and described by its tip, whose text
  // stands in its output, a polite live region, which a screen reader says
  // as it changes.
  assert.deepEqual(await page.$$eval('.tip', (tips) => tips.map((tip) => [tip.tagName, tip.children[0].id])),
    [['OUTPUT', 'lbltip1'], ['OUTPUT', 'lbltip2']]);
  if (engine === 'chromium') {
    const tree = await page.accessibility.snapshot();
    const boxes = [];
    const live = [];
    const walk = (node) => {
      if (node.role === 'textbox') boxes.push([node.name, node.description]);
      if (node.role === 'status') live.push(node);
      node.children?.forEach(walk);
    };
    walk(tree);
    const { tip1, tip2 } = await seen(page);
    assert.deepEqual(boxes, [[cases.form.Label1, tip1], [cases.form.Label2, tip2]]);
    assert.equal(live.length, 2);
  }

  await typeInto(page, 'txtK', '1000');
  await typeInto(page, 'txtG', 'ab');
  const typed = await seen(page);
  assert.equal(typed.people, '100');  // the fourth character is refused
  assert.equal(typed.strength, 'ab');  // and no letter is
  assert.deepEqual(await page.$$eval('input', (boxes) => boxes.map((box) => box.inputMode)),
    ['decimal', 'decimal']);
});

for (const { name, table } of locales) {
  test(`each key typed into a box runs its tip rule, for every case that fits the box (${name})`, async (t) => {
    const page = await cleanPage(t, { locale: name });
    await loadPastWarning(page, pages.url);
    for (const [box, tip, rows] of [['txtG', 'tip1', table.strengthTips],
      ['txtK', 'tip2', table.companyTips]]) {
      for (const [text, caption] of rows.filter(([text]) => fits(text, box))) {
        await typeInto(page, box, text);
        assert.equal((await seen(page))[tip], caption, `${box}: ${JSON.stringify(text)}`);
      }
    }
  });

  test(`Enter calculates each case that fits the boxes, and each that cannot be carried out (${name})`, async (t) => {
    const page = await cleanPage(t, { locale: name });
    await loadPastWarning(page, pages.url);
    await calculateEach(page, table);
  });
}

test('Enter in a box or the list, a click and Space calculate; the message closes by OK, Enter or Esc and the focus goes back', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const ways = [
    ['txtG', () => page.keyboard.press('Enter'), () => page.keyboard.press('Enter')],
    ['txtK', () => page.keyboard.press('Enter'), () => page.keyboard.press('Escape')],
    ['lstlev', () => page.keyboard.press('Enter'), () => page.click('#ok')],
    ['CmdCalc', () => page.keyboard.press(' '), () => page.keyboard.press('Enter')],
    ['CmdCalc', () => page.click('#CmdCalc'), () => page.keyboard.press('Escape')],
  ];
  for (const [control, calculate, close] of ways) {
    await page.focus(`#${control}`);
    await calculate();
    assert.equal((await waitForMessage(page)).prompt, startUpPrompt(locales[1].table), control);
    await close();
    await waitForNoMessage(page);
    const after = await seen(page);
    assert.equal(after.focus, control);
    assert.deepEqual([after.strength, after.people, after.level],
      [cases.form.txtG, cases.form.txtK, cases.form.lstlev]);
  }
  for (const control of ['txtG', 'txtK', 'lstlev', 'CmdCalc']) {
    await page.focus(`#${control}`);
    await page.keyboard.press('Escape');
  }
  assert.equal((await seen(page)).message, null);
});

// A box's text and its tip, of what a person sees.
const boxAndTip = (shown, box, tip) => [shown[box], shown[tip]];

test('an edit with no key runs the tip rule at once: text put in, text cut, a held key before its release', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const { strengthTips, companyTips } = locales[1].table;
  // As a phone's suggestion, voice input or a paste by touch: the text
  // changes, with no key.
  await page.$eval('#txtG', (box) => box.select());
  await page.evaluate(() => document.execCommand('insertText', false, '99'));
  assert.deepEqual(boxAndTip(await seen(page), 'strength', 'tip1'), ['99', captionOf(strengthTips, '99')]);
  // As a cut from the context menu.
  await page.$eval('#txtG', (box) => box.setSelectionRange(1, 2));
  await page.evaluate(() => document.execCommand('delete'));
  assert.deepEqual(boxAndTip(await seen(page), 'strength', 'tip1'), ['9', captionOf(strengthTips, '9')]);

  await page.$eval('#txtK', (box) => { box.value = ''; });
  await page.focus('#txtK');
  await page.keyboard.down('3');
  assert.deepEqual(boxAndTip(await seen(page), 'people', 'tip2'), ['3', captionOf(companyTips, '3')]);
  await page.keyboard.up('3');
});

if (engine === 'chromium') {
  test('a composition changes the tip once it ends, not while it goes on', async (t) => {
    const page = await cleanPage(t);
    await loadPastWarning(page, pages.url);
    const { companyTips } = locales[1].table;
    const before = await seen(page);
    await page.focus('#txtK');
    await page.$eval('#txtK', (box) => box.select());
    // As a phone's keyboard composes a word: the text is there, still to be
    // committed.
    const session = await page.createCDPSession();
    await session.send('Input.imeSetComposition', { text: '10', selectionStart: 2, selectionEnd: 2 });
    assert.deepEqual(boxAndTip(await seen(page), 'people', 'tip2'), ['10', before.tip2]);
    await session.send('Input.insertText', { text: '10' });
    assert.deepEqual(boxAndTip(await seen(page), 'people', 'tip2'), ['10', captionOf(companyTips, '10')]);
  });
}

// Each time a tip is written, as the observer counts, until now.
function watchTipWrites(page) {
  return page.evaluate(() => {
    let writes = 0;
    const observer = new MutationObserver((records) => { writes += records.length; });
    for (const id of ['lbltip1', 'lbltip2']) {
      observer.observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
    }
    window.tipWrites = () => writes + observer.takeRecords().length;
  });
}
const tipWrites = (page) => page.evaluate(() => window.tipWrites());

test('a tip whose text stays is not written again: keys that change nothing, Tab, the Enter and Esc that close a message, an edit to the same tip', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  const { strengthTips } = locales[1].table;
  const before = await seen(page);
  await watchTipWrites(page);
  for (const key of ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'Shift']) await page.keyboard.press(key);
  await page.keyboard.press('Tab');
  assert.equal((await seen(page)).focus, 'txtK');
  for (const close of ['Enter', 'Escape']) {
    await page.keyboard.press('Enter');
    await waitForMessage(page);
    await page.keyboard.press(close);
    await waitForNoMessage(page);
  }
  // From 40 to 41, both vodka.
  const [, sameTip] = strengthTips.find(([text, caption]) => text === '41' && caption === before.tip1);
  await page.$eval('#txtG', (box) => { box.focus(); box.setSelectionRange(1, 2); });
  await page.keyboard.type('1');
  assert.deepEqual(boxAndTip(await seen(page), 'strength', 'tip1'), ['41', sameTip]);
  assert.equal(await tipWrites(page), 0);
  // And a tip that changes is written.
  await page.keyboard.press('Backspace');
  assert.notEqual((await seen(page)).tip1, sameTip);
  assert.ok(await tipWrites(page) > 0);
});

test('Help, About shows the About message each time, changes nothing, and the focus goes back', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  await page.focus('#txtK');
  const before = await seen(page);
  // With the mouse, and with the keyboard: Enter on the menu, and on its item.
  for (const open of [
    async () => {
      await page.click('#mnuHelp');
      await page.waitForSelector('#help:popover-open');
      await page.click('#mnuAbout');
    },
    async () => {
      await page.focus('#mnuHelp');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement?.id === 'mnuAbout');
      await page.keyboard.press('Enter');
    },
  ]) {
    await open();
    assert.deepEqual(await waitForMessage(page), {
      title: cases.about.title, prompt: promptShown(cases.about.prompt), style: cases.about.style,
    });
    await page.keyboard.press('Escape');
    await waitForNoMessage(page);
    assert.deepEqual(await seen(page), before);
  }
});

// Whether the menu is open, as the page shows it and as its button says,
// and where the focus is.
const menuState = (page) => page.evaluate(() => ({
  open: document.getElementById('help').matches(':popover-open'),
  expanded: document.getElementById('mnuHelp').getAttribute('aria-expanded'),
  focus: document.activeElement?.id ?? null,
}));

test('Help is a menu button: Enter, Space and the arrows open it on its item, Esc and Tab close it', async (t) => {
  const page = await cleanPage(t);
  await loadPastWarning(page, pages.url);
  assert.deepEqual(await page.evaluate(() => {
    const button = document.getElementById('mnuHelp');
    const menu = document.getElementById('help');
    return [button.getAttribute('aria-haspopup'), button.getAttribute('aria-controls'), menu.getAttribute('role'),
      [...menu.children].map((item) => item.getAttribute('role'))];
  }), ['menu', 'help', 'menu', ['menuitem']]);
  assert.deepEqual(await menuState(page), { open: false, expanded: 'false', focus: 'txtG' });

  for (const [key, close, focusAfter] of [
    ['Enter', 'Escape', 'mnuHelp'], [' ', 'Escape', 'mnuHelp'], ['ArrowDown', 'Tab', 'txtG'],
    ['ArrowUp', 'Escape', 'mnuHelp']]) {
    await page.focus('#mnuHelp');
    await page.keyboard.press(key);
    await page.waitForFunction(() => document.activeElement?.id === 'mnuAbout');
    assert.deepEqual(await menuState(page), { open: true, expanded: 'true', focus: 'mnuAbout' }, key);
    // The arrows, Home and End stay on its one item.
    for (const move of ['ArrowDown', 'ArrowUp', 'Home', 'End']) await page.keyboard.press(move);
    assert.equal((await menuState(page)).focus, 'mnuAbout');
    if (engine === 'chromium') {
      const tree = await page.accessibility.snapshot();
      const roles = [];
      const walk = (node) => {
        if (node.name === cases.form.mnuHelp || node.name === cases.form.mnuAbout) {
          roles.push([node.role, node.name, node.haspopup ?? null, node.expanded ?? null]);
        }
        node.children?.forEach(walk);
      };
      walk(tree);
      assert.deepEqual(roles, [['button', cases.form.mnuHelp, 'menu', true],
        ['menu', cases.form.mnuHelp, null, null], ['menuitem', cases.form.mnuAbout, null, null]]);
    }
    await page.keyboard.press(close);
    await page.waitForFunction((focus) => document.activeElement?.id === focus
      && !document.getElementById('help').matches(':popover-open'), {}, focusAfter);
    assert.deepEqual(await menuState(page), { open: false, expanded: 'false', focus: focusAfter }, `${key}, ${close}`);
  }
  assert.equal((await seen(page)).message, null);
});
