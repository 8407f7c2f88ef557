#pragma once

#include <string>
#include <vector>

class TControl;
class TForm;
struct FormDescription;

// Controls that a screen reader names by what other controls say, as a
// task's factors and signs name the box for its answer: the name is the
// words of the labelling controls, in their order, with a blank between;
// while one of them says nothing, the control's own name.
class LabelRelations {
public:
    // Throws EFormError for a labelling control the form does not have.
    LabelRelations(const FormDescription& Description, const TForm& Form);

    // Renames whatever Changed helps to name.
    void Follow(const TControl& Changed) const;

private:
    struct Relation {
        TControl* Named;
        std::string OwnName;
        std::vector<const TControl*> By;
    };
    static void Rename(const Relation& R);

    std::vector<Relation> relations_;
};
