#pragma once

// Messages that travel through the protocol; received ones are heap objects owned by whoever
// holds them last.

#include "mscbase.h"

#include <string>

class PtkMessage : public MscBase {};

class PtkMsgDXRBase : public PtkMessage {
public:
    virtual std::string GetText() const = 0;
};

class PtkMsgDXRFrame : public PtkMsgDXRBase {
public:
    explicit PtkMsgDXRFrame(const std::string& text) : text_(text) {}
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

class PtkMsgDXRFrameOutputMessage : public PtkMsgDXRFrame {
public:
    using PtkMsgDXRFrame::PtkMsgDXRFrame;
};

// The text of a message that is a PtkMsgDXRBase, else empty.
inline std::string PtkMessageText(const PtkMessage* message)
{
    auto* text = dynamic_cast<const PtkMsgDXRBase*>(message);
    return text ? text->GetText() : std::string();
}
