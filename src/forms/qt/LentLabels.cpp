/*
 * Pairs a label with a control through two link objects, one a child of each widget, so no
 * separate table is kept. Lending creates both ends and taking back deletes both. The queries read
 * the links of either widget and skip those whose other end has gone.
 */
#include "LentLabels.h"

#include <QPointer>
#include <QWidget>

namespace {

// One end of a lent label, owned by the widget at this end; each end knows
// the other, and either may go first.
class LabelLink : public QObject {
    Q_OBJECT

public:
    LabelLink(QWidget* Owner, QWidget* Other, QAccessible::Relation Relation)
        : QObject(Owner), other_(Other), relation_(Relation)
    {
    }

    QWidget* Other() const { return other_; }
    QAccessible::Relation Relation() const { return relation_; }

private:
    // Turns null when the other widget is destroyed, so a link can outlast its partner.
    QPointer<QWidget> other_;
    QAccessible::Relation relation_;
};

QList<LabelLink*> Links(const QWidget* Widget)
{
    return Widget->findChildren<LabelLink*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void LendLabel(QWidget* Control, QWidget* Label)
{
    // A control has at most one label, so an earlier loan ends first; one label may serve several
    // controls.
    TakeBackLabel(Control);
    new LabelLink(Control, Label, QAccessible::Label);
    new LabelLink(Label, Control, QAccessible::Labelled);
}

void TakeBackLabel(QWidget* Control)
{
    // The list is separate from the widget's children, so deleting a link does not disturb the
    // loop.
    for (LabelLink* Link : Links(Control)) {
        if (Link->Relation() != QAccessible::Label)
            continue;
        if (QWidget* Label = Link->Other())
            for (LabelLink* Back : Links(Label))
                if (Back->Other() == Control)
                    delete Back;
        delete Link;
    }
}

bool IsLentLabel(const QWidget* Label)
{
    for (const LabelLink* Link : Links(Label))
        if (Link->Relation() == QAccessible::Labelled && Link->Other())
            return true;
    return false;
}

AccessibleRelations LentLabelRelations(const QWidget* Widget, QAccessible::Relation Match)
{
    AccessibleRelations Relations;
    for (const LabelLink* Link : Links(Widget))
        if ((Match & Link->Relation()) && Link->Other())
            Relations.append({QAccessible::queryAccessibleInterface(Link->Other()), Link->Relation()});
    return Relations;
}

#include "LentLabels.moc"
