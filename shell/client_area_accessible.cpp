// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/client_area_accessible.h"

#include "analyses/figure_table.h"
#include "shell/analysis_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <optional>

namespace varneth {
namespace {

// The client area as a read-only, multi-line document holding the figures.
class ClientAreaInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ClientAreaInterface(QWidget* clientArea, AnalysisWindow& window)
        : QAccessibleWidget(clientArea, QAccessible::Document), window_(&window)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!window_)
            return {};
        switch (kind) {
        case QAccessible::Name: {
            const std::optional<FigureTable> table = Table();
            return table ? QString::fromStdString(table->title) : window_->windowTitle();
        }
        case QAccessible::Description:
            return Table() ? QStringLiteral("The window's figures, one row per line, the columns separated by tabs")
                           : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // --- the text: the figures, read only, no selection ------------------------
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Figures();
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Figures().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The figures are not where they are drawn: no place on the screen.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    std::optional<FigureTable> Table() const { return window_->Behaviour().TableOfFigures(*window_); }
    QString Figures() const
    {
        if (!window_)
            return {};
        const std::optional<FigureTable> table = Table();
        return table ? QString::fromStdString(TabSeparated(*table)) : QString();
    }

    QPointer<AnalysisWindow> window_;
};

QAccessibleInterface* ClientAreaFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* window = widget ? qobject_cast<AnalysisWindow*>(widget->parentWidget()) : nullptr;
    if (!window || window->ClientArea() != widget)
        return nullptr;
    return new ClientAreaInterface(widget, *window);
}

}  // namespace

void InstallClientAreaAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ClientAreaFactory);
        return true;
    }();
    (void)installed;
}

void NotifyFiguresChanged(AnalysisWindow& window)
{
    if (!QAccessible::isActive() || !window.ClientArea())
        return;
    // The name carries the selection; a reader asks for the text anew.
    QAccessibleEvent changed(window.ClientArea(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace varneth
