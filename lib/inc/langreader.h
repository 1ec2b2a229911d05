#pragma once

// The language texts: one language file's panels, looked up by panel and id without regard to
// case. A miss, or no reader at all, gives back the key asked for.

#include "langcontainer.h"
#include "mscsingleinstance.h"
#include "mscthread.h"

#include <istream>
#include <map>
#include <memory>
#include <string>

class LangReader;
MSC_SINGLE_INSTANCE_NAME(LangReader);

class LangReader : public MscBase {
public:
    class EX_InvalidFile : public EX_Base {
    public:
        explicit EX_InvalidFile(const std::string& fileName) : EX_Base("LangReader::EX_InvalidFile")
        {
            GetStream() << "invalid file given: " << fileName;
        }
    };
    class EX_BadInputFormat : public EX_Base {
    public:
        explicit EX_BadInputFormat(const std::string& step) : EX_Base("LangReader::EX_BadInputFormat")
        {
            GetStream() << "this is not the right input-format for the class LangReader\nError: " << step << ".";
        }
    };
    class EX_ReaderNotDeleted : public EX_Base {
    public:
        EX_ReaderNotDeleted() : EX_Base("LangReader::EX_ReaderNotDeleted")
        {
            GetStream() << "LangReader-object cannot be deleted.";
        }
    };

    // Registers the single instance and parses the file; a file that fails leaves no instance.
    explicit LangReader(const std::string& fileName);
    ~LangReader() noexcept(false) override;

    static const std::string& GetText(const std::string& panel, const std::string& id);
    static const std::string& GetDescription(const std::string& panel, const std::string& id);
    static const std::string& GetHeadline(const std::string& panel);

    const LangContainer* FindPanel(const std::string& panel) const;
    const std::map<std::string, std::unique_ptr<LangContainer>>& GetPanels() const { return panels_; }

    // The grammar over a payload stream; fills panels or throws. Used by Parse and the fuzz target.
    static void ParsePayload(std::istream& in, std::map<std::string, std::unique_ptr<LangContainer>>& panels);

private:
    void Parse(const std::string& fileName);
    void Clear();

    std::unique_ptr<MscSingleInstance<LangReader>> instance_;
    std::map<std::string, std::unique_ptr<LangContainer>> panels_;
    std::unique_ptr<MscLockable> lock_;
};
