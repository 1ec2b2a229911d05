/*
 * Runs a dialog from creation to deletion with the busy cursor shown only outside the modal loop.
 * It also keeps the process-wide list that the listing templates fill.
 */
#include "dialogopener.h"

#include "qt/cursorguard.h"

#include <optional>

bool OpenDialog(const std::function<QDialog*()>& create, const std::function<void(QDialog&)>& fill,
                const std::function<void(QDialog&)>& accepted) noexcept
{
    try {
        // An optional, so the guard can be dropped and re-made. The unique_ptr deletes the dialog
        // on every return and on a throw.
        std::optional<plat::CursorGuard> hourglass(std::in_place);
        const std::unique_ptr<QDialog> dialog(create());
        if (fill)
            fill(*dialog);
        // The user works in the dialog with the normal cursor.
        hourglass.reset();
        // Cancel or closing the window returns false before accepted runs.
        if (dialog->exec() != QDialog::Accepted)
            return false;
        hourglass.emplace();
        if (accepted)
            accepted(*dialog);
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

std::vector<PropertyDialogFactory>& Classes()
{
    static std::vector<PropertyDialogFactory> classes;
    return classes;
}

} // namespace

const std::vector<PropertyDialogFactory>& PropertyDialogClasses()
{
    return Classes();
}

bool detail::ListPropertyDialogClass(PropertyDialogFactory factory)
{
    // No check for duplicates here; each class is listed once through its static inline member.
    Classes().push_back(std::move(factory));
    return true;
}
