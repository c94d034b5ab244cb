// The help (F1): the keys of the web edition, the version and the licence.
(function (rt) {
  'use strict';

  // The desktop's key table (rt.data.keys, one entry per action). Where the browser keeps the
  // desktop's keys for itself the web's own stand in their place, the browser's use said beside.
  const webKeys = {
    'find': ['/，菜单栏右边的“查找”', '/ or 查找 beside the menu bar', 'Ctrl+F finds in the browser'],
    'zoom-in': ['+ 或 =', '+ or =', 'Ctrl+± zoom the whole browser page'],
    'zoom-out': ['-', '-', null],
    'zoom-reset': ['0', '0', null],
    'zoom-fit': ['9', '9', null],
    'close-page': ['Alt+W，菜单栏右端的 ×', 'Alt+W, the × at the right of the menu bar',
      'Ctrl+F4 and Ctrl+W close the browser tab'],
    'next-page': ['Alt+N（Alt+Shift+N 反向），Ctrl+F6', 'Alt+N (Alt+Shift+N backwards), Ctrl+F6', 'Ctrl+Tab switches browser tabs'],
  };
  // The browser zooms itself with Ctrl and the wheel (and a pinch): the web has no key of its own for it.
  const browserOnly = new Set(['zoom-wheel']);
  // The web's own ways, after the action they belong with.
  const webRows = {
    'enter': [['单击标题画面以外', '结束课程', 'Click beside the title picture: ends the course']],
    'next-page': [['浏览器的后退、前进', '回到之前在前面的页面', 'The browser\'s Back and Forward: the pages brought to the front before']],
    'zoom-fit': [['8', '页面按宽度显示，并随窗口大小调整', '8: fit each page\'s width into the window; kept fitted'],
      // The reading view has a button and no key: the help names the button as it reads.
      ['菜单栏右边的“阅读视图”', '切换阅读视图：页面的文字随屏幕宽度排列；再按一次回到原样，并记住所选',
        '阅读视图 beside the menu bar: the reading view, each page\'s text reflowed to the screen\'s width; again for the exact view; remembered']],
  };

  function keyRows() {
    const rows = [];
    for (const entry of rt.data.keys) {
      if (browserOnly.has(entry.action)) continue;
      const web = webKeys[entry.action];
      const title = entry.action === 'enter'; // a click on the title picture enters too
      const key = web ? web[0] : (title ? ['单击标题画面', ...entry.keys] : entry.keys).join('，');
      const en = (web ? web[1] : (title ? ['Click the title picture', ...entry.keys] : entry.keys).join(', ')) + ': ' + entry.en
        + (web && web[2] ? ` (${web[2]})` : '');
      rows.push([key, entry.zh, en], ...(webRows[entry.action] || []));
    }
    return rows;
  }

  let dialog = null;

  function build() {
    const rows = keyRows().map(([key, zh, en]) => rt.element('tr', {}, [
      rt.element('th', {scope: 'row', text: key}), rt.element('td', {text: zh}), rt.element('td', {lang: 'en', text: en})]));
    dialog = rt.element('dialog', {class: 'help', 'aria-labelledby': 'help-title'}, [
      rt.element('h2', {id: 'help-title', text: '帮助 Help — ' + rt.data.title}),
      rt.element('table', {}, [
        rt.element('caption', {text: '按键 Keys'}),
        rt.element('thead', {}, [rt.element('tr', {}, [
          rt.element('th', {scope: 'col', text: '按键 Key'}), rt.element('th', {scope: 'col', text: '作用'}),
          rt.element('th', {scope: 'col', lang: 'en', text: 'What it does'})])]),
        rt.element('tbody', {}, rows),
      ]),
      rt.element('p', {text: `版本 Version ${rt.data.version}。本课程按 GNU 通用公共许可证第 3 版或更高版本发布（GPL-3.0-or-later）。`}),
      rt.element('p', {lang: 'en', text: 'Free software under the GNU General Public License, version 3 or later. The fonts are subsets of AR PL UMing (Arphic Public License) and WenQuanYi Zen Hei (GPL-2 with the font embedding exception); their licences are in the fonts folder beside this page.'}),
      rt.element('form', {method: 'dialog'}, [rt.element('button', {class: 'help-close', text: '关闭 Close'})]),
    ]);
    document.body.append(dialog);
    dialog.addEventListener('close', () => {
      if (rt.screen === 'main') rt.leaveMenu();
      else if (rt.screen === 'title' && rt.live.show1) rt.focusFirst(rt.live.show1);
    });
  }

  rt.showHelp = function () {
    if (!dialog) build();
    if (!dialog.open) dialog.showModal();
  };
  rt.helpOpen = () => !!dialog && dialog.open;
})(courseRuntime);
