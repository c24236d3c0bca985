#pragma once
#include "platform/temporary_folder.h"

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder : public platform::TemporaryFolder {
 public:
  TempFolder() : TemporaryFolder("lamplight-test") {}
};
