// Builds the live widgets of one window from its description (Load), and takes them down again.
#pragma once

#include "forms.h"

#include <QAction>
#include <QMdiSubWindow>

#include <map>
#include <utility>

namespace sc {

class LiveWindowImpl final : public LiveWindow {
public:
    LiveWindowImpl(const WindowDescription& d) : m_description(d) {}
    ~LiveWindowImpl() override;

    const WindowDescription& description() const override { return m_description; }
    QWidget* frame() const override { return m_frame; }
    QWidget* client() const override { return m_client; }
    QWidget* control(std::string_view name, int index = -1) const override;
    void setMenuEnabled(std::string_view item, bool enabled) override;
    bool menuEnabled(std::string_view item) const override;
    void setWidth(int twips) override;

    // Visible controls that take the focus, by rising TabIndex.
    QList<QWidget*> focusChain() const;
    void addControl(const Control& c, QWidget* w, bool focusable);
    // Hides the window now and lets Qt delete it once the current event is done with it.
    void takeDown();

private:
    friend class WindowBuilder;
    const WindowDescription& m_description;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_client;
    std::map<std::pair<std::string, int>, QWidget*> m_controls;
    std::map<std::string, QAction*, std::less<>> m_menu;
    std::vector<std::pair<int, QWidget*>> m_tabOrder;
    std::vector<std::unique_ptr<Ticker>> m_tickers;
};

class WindowBuilder {
public:
    static std::unique_ptr<LiveWindowImpl> build(Forms& forms, const WindowDescription& d);
};

} // namespace sc
