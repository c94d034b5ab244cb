/*
 * Wraps the current style in a proxy that builds each of the eight title-bar button icons once and
 * returns that same QIcon on every later paint. All other pixmaps pass straight through to the
 * wrapped style.
 */
#include "shell/window_button_icons.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

#include <map>

namespace sc {

namespace {

class StableWindowButtonIcons final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (!isWindowButton(which))
            return QProxyStyle::standardIcon(which, option, widget);
        auto it = m_icons.find(which);
        if (it == m_icons.end())
            it = m_icons.emplace(which, QProxyStyle::standardIcon(which, nullptr, nullptr)).first;
        return it->second;
    }

private:
    static bool isWindowButton(StandardPixmap which)
    {
        switch (which) {
        case SP_TitleBarMenuButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarShadeButton:
        case SP_TitleBarUnshadeButton:
        case SP_TitleBarContextHelpButton:
            return true;
        default:
            return false;
        }
    }

    // Mutable because standardIcon is const, yet it fills this cache on first use.
    mutable std::map<StandardPixmap, QIcon> m_icons;
};

} // namespace

void keepWindowButtonIconsStable()
{
    // A style that is already the proxy is left alone. Otherwise a new one is built from the
    // current style's name.
    if (!dynamic_cast<StableWindowButtonIcons*>(QApplication::style()))
        QApplication::setStyle(new StableWindowButtonIcons(QApplication::style()->name()));
}

} // namespace sc
