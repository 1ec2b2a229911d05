#pragma once

// Callback types of the device link: plain functions, no objects.

#include "mscbase.h"

class PtkMessage;

// Takes a received message and becomes its owner.
using PtkMessageHandler = void (*)(const PtkMessage* message);
// The connected and disconnected callbacks; called with 0.
using PtkStateCallback = void (*)(int value);
// Reports a failure caught on a worker thread.
using PtkErrorCallback = void (*)(MscBase::Error* error);
