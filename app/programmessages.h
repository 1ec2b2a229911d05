#pragma once
// Program messages: the main window's subscription that turns message keys of section "EXCEPTIONS"
// into message boxes, and the error callback the device link's framing protocols get.
#include <string>

class NotificationMsgBase;

inline constexpr const char* kErrorSubscriptionName = "ErrorWarningMessage";

// The subscription's callback. It may run on any thread: it only copies the key and hands it to the
// GUI thread, which shows the boxes.
void ShowNotificationMessage(const NotificationMsgBase* message);
// Shows the boxes of one message key now (GUI thread): information, warning and error in this order,
// one for each of the words "message", "warning" and "error" the key contains. Nothing without texts.
void ShowMessageBoxes(const std::string& key);
// Posts the framing protocol's error as the message "error". From a device-link thread; while one such
// error waits or is shown, further ones are dropped.
void CommErrorCallback();
// A language text used as a format: its first "%s" replaced by value, nothing else interpreted.
std::string FillFirstPlaceholder(const std::string& format, const std::string& value);
