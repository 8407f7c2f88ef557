/*
 * Resolves the labelling names to controls once, at construction, and sets each accessible name
 * right away. Follow then recomputes it from all the labelling controls, not just the changed one.
 * The relations hold plain pointers, so the controls must outlive them.
 */
#include "LabelRelations.h"

#include "Form.h"

#include <algorithm>

LabelRelations::LabelRelations(const FormDescription& Description, const TForm& Form)
{
    for (const ControlDescription& D : Description.Controls) {
        if (D.LabelledBy.empty())
            continue;
        Relation R{Form.FindControl(D.Name), D.AccessibleName, {}};
        for (const std::string& Name : D.LabelledBy) {
            const TControl* By = Form.FindControl(Name);
            if (!By)
                throw EFormError(Description.Name + ": " + D.Name + " wird von " + Name
                                 + " benannt, das es nicht gibt");
            R.By.push_back(By);
        }
        Rename(R);
        relations_.push_back(std::move(R));
    }
}

void LabelRelations::Follow(const TControl& Changed) const
{
    for (const Relation& R : relations_)
        if (std::find(R.By.begin(), R.By.end(), &Changed) != R.By.end())
            Rename(R);
}

void LabelRelations::Rename(const Relation& R)
{
    std::string Name;
    for (const TControl* By : R.By) {
        const std::string Words = By->SpokenWords();
        // One empty label discards the words gathered so far: "7", "x", "8" give "7 x 8", but "7",
        // "", "8" give OwnName.
        if (Words.empty()) {
            Name = R.OwnName;
            break;
        }
        Name += (Name.empty() ? "" : " ") + Words;
    }
    R.Named->Peer().SetAccessibleName(Name);
}
