// The help (F1): the keys of the web edition, the version and the licence.
(function (rt) {
  'use strict';

  // The desktop's keys; where the browser keeps a key for itself the web's own stands beside it.
  const keys = [
    ['单击标题画面，回车，空格，Esc', '进入主窗口', 'Click the title picture, Return, Space, Esc: opens the main window'],
    ['单击标题画面以外', '结束课程', 'Click beside it: ends the course'],
    ['Alt 或 F10，方向键，回车', '在菜单（课程目录）中选择并打开页面', 'Alt or F10, arrows, Return: choose and open a page from the menu'],
    ['Alt+W，菜单栏右端的 ×，页面上的绿色关闭按钮', '关闭当前页面', 'Alt+W, the × at the right of the menu bar or the page\'s green close button: close the front page (Ctrl+F4 and Ctrl+W close the browser tab)'],
    ['Alt+N（Alt+Shift+N 反向），Ctrl+F6', '切换到下一个打开的页面', 'Alt+N (Alt+Shift+N backwards), Ctrl+F6: bring the next open page to the front (Ctrl+Tab switches browser tabs)'],
    ['浏览器的后退、前进', '回到之前在前面的页面', 'The browser\'s Back and Forward: the pages brought to the front before'],
    ['Tab，Shift+Tab，方向键，空格', '在页面内移动焦点，选择选项', 'Tab, Shift+Tab, arrows, Space: move the focus on a page, choose an option'],
    ['+ 或 =，-', '放大、缩小所有页面（50 % 至 400 %）', '+ or =, -: zoom every page in or out, 50 % to 400 % (Ctrl+± zoom the whole browser page)'],
    ['0', '恢复原始大小', '0: back to the stored size'],
    ['9，8', '页面完整显示在窗口中／按宽度显示，并随窗口大小调整', '9: fit each page whole into the window; 8: fit its width; kept fitted'],
    ['PageUp，PageDown，Shift+PageUp/PageDown，Ctrl+Home，Ctrl+End，滚轮，手指拖动', '页面超出窗口时滚动', 'PageUp, PageDown, Shift+PageUp/PageDown, Ctrl+Home, Ctrl+End, the wheel, dragging a finger: scroll a page larger than the window'],
    ['/，菜单栏右边的“查找”', '在所有页面中查找参数号、信号名或文字，打开找到的页面', '/ or 查找 beside the menu bar: find a parameter number, a signal or a word on every page, and open the page there'],
    ['F1', '帮助', 'F1: this help'],
  ];

  let dialog = null;

  function build() {
    const rows = keys.map(([key, zh, en]) => rt.element('tr', {}, [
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
