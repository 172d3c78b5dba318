// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/AccessibleLink.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QTextDocumentFragment>
#include <QVariant>

namespace platform {

namespace {

constexpr char linkProperty[] = "quorvelleAccessibleLink";

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            }
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (widget()->isEnabled()) {
                QMetaObject::invokeMethod(widget(), "clicked");
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Asked for each class of an object from the most derived one up; answers
// only there, before Qt's own interface for a base class (a label's) can.
QAccessibleInterface* linkInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(linkProperty).toBool() ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new AccessibleLink(widget);
}

} // namespace

void markAsLink(QWidget* widget)
{
    widget->setProperty(linkProperty, true);
    // Installed once however often it is asked for; Qt keeps the list.
    QAccessible::installFactory(linkInterface);
}

} // namespace platform
