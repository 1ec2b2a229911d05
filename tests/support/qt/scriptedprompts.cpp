/*
 * Each prompt call records what was asked where the header keeps a record, then takes the next
 * answer from that prompt's own queue through Take. When the queue is empty, Take counts one
 * unanswered prompt and leaves the local default in place, which is the answer that does nothing.
 * The constructor and destructor register this object as the current prompts and then clear it.
 */
#include "support/qt/scriptedprompts.h"

namespace testsupport {

namespace {

// Takes the next scripted answer into out; false (and one more unanswered) when there is none.
template <typename T>
bool Take(std::deque<T>& queue, int& unanswered, T& out)
{
    // An empty queue leaves out untouched, so each caller sets out to its do-nothing default
    // before calling.
    if (queue.empty()) {
        ++unanswered;
        return false;
    }
    out = queue.front();
    queue.pop_front();
    return true;
}

} // namespace

ScriptedPrompts::ScriptedPrompts()
{
    plat::Prompts::SetCurrent(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    plat::Prompts::SetCurrent(nullptr);
}

plat::Answer ScriptedPrompts::Message(const QString& text, const QString& caption, plat::MessageIcon icon,
                                      plat::MessageButtons buttons)
{
    messages.push_back({text, caption, icon, buttons});
    // Worked cases: an Ok box defaults to Ok, a YesNo box defaults to No, and any other set of
    // buttons defaults to Cancel.
    const plat::Answer nothing = buttons == plat::MessageButtons::Ok      ? plat::Answer::Ok
                                 : buttons == plat::MessageButtons::YesNo ? plat::Answer::No
                                                                          : plat::Answer::Cancel;
    plat::Answer answer = nothing;
    // The result is ignored on purpose: when the queue is empty, answer keeps the default set
    // above.
    Take(answers_, unanswered, answer);
    return answer;
}

std::optional<QString> ScriptedPrompts::File(const plat::FileDialogRequest& request, bool save)
{
    fileRequests.push_back(request);
    QString path;
    // A scripted empty path counts as answered, so unanswered does not grow, but it still yields
    // no file, just as a cancelled dialog would.
    if (!Take(files_, unanswered, path) || path.isEmpty())
        return std::nullopt;
    // Only save dialogs pass the path through WithDefaultSuffix with the request's suffix; open
    // dialogs return the scripted path unchanged.
    return save ? plat::Prompts::WithDefaultSuffix(path, request.defaultSuffix) : path;
}

std::optional<QString> ScriptedPrompts::OpenFile(const plat::FileDialogRequest& request)
{
    return File(request, false);
}

std::optional<QString> ScriptedPrompts::SaveFile(const plat::FileDialogRequest& request)
{
    return File(request, true);
}

std::optional<plat::FontChoice> ScriptedPrompts::ChooseFont(const plat::FontChoice&)
{
    plat::FontChoice font;
    // A scripted font whose colour is invalid is taken from the queue but still returns no font.
    if (!Take(fonts_, unanswered, font) || !font.color.isValid())
        return std::nullopt;
    return font;
}

std::optional<QColor> ScriptedPrompts::ChooseColor(const QColor&)
{
    QColor color;
    if (!Take(colors_, unanswered, color) || !color.isValid())
        return std::nullopt;
    return color;
}

bool ScriptedPrompts::SetUpPrinter(QPrinter&)
{
    bool ok = false;
    // An empty queue leaves ok false, so no printer is set up unless true was scripted.
    Take(printers_, unanswered, ok);
    return ok;
}

} // namespace testsupport
