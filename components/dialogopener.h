#pragma once

// How a form opens a property dialog: the hourglass while the dialog is made and filled, the dialog
// shown modally, the take-over after OK, and the dialog deleted and the cursor restored on every
// path; a failure on the way is dropped. Cancel writes nothing. The written values come back to the
// form through the central change entry; an opener that marks something itself does it afterwards.

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

// The dialog classes the forms open, each listed once before the program starts, so that a check can
// open every one of them: OpenPropertyDialog lists its class; an opener of another kind calls
// ListDialogClass<Dialog>() (a class made as new Dialog(parent)).
using PropertyDialogFactory = std::function<QDialog*(QWidget* parent)>;
const std::vector<PropertyDialogFactory>& PropertyDialogClasses();

namespace detail {
bool ListPropertyDialogClass(PropertyDialogFactory factory);
template <class Dialog>
struct PropertyDialogListing {
    static inline const bool listed =
        ListPropertyDialogClass([](QWidget* parent) -> QDialog* { return new Dialog(parent); });
};
} // namespace detail

template <class Dialog>
void ListDialogClass()
{
    (void)detail::PropertyDialogListing<Dialog>::listed;
}

// True when the dialog closed with OK. accepted runs after OK, before the dialog is deleted.
bool OpenDialog(const std::function<QDialog*()>& create, const std::function<void(QDialog&)>& fill,
                const std::function<void(QDialog&)>& accepted) noexcept;

// A property dialog of class Dialog (with SaveActualValuesExecute) over parent; fill sets its input
// member before it shows.
template <class Dialog>
bool OpenPropertyDialog(QWidget* parent, const std::function<void(Dialog&)>& fill = nullptr) noexcept
{
    ListDialogClass<Dialog>();
    return OpenDialog([parent]() -> QDialog* { return new Dialog(parent); },
                      [&fill](QDialog& dialog) {
                          if (fill)
                              fill(static_cast<Dialog&>(dialog));
                      },
                      [](QDialog& dialog) { static_cast<Dialog&>(dialog).SaveActualValuesExecute(nullptr); });
}
