#pragma once
// Catalogue texts with a "%s" field filled in live in base, where every
// subsystem reaches them; this header keeps the document's includes working.

#include "base/message_text.h"
