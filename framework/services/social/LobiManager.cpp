#include "framework/services/social/LobiManager.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/codec/IntentUtil.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system::lobi {

using common::cfg::Config;
using util::Log;
using util::StreamUtil;

LobiManager::LobiManager() : country_(java::util::JLocale::GetDefault().GetCountry()) {}

bool LobiManager::IsEnabled() { return IsGlobal() || String(country_) == "JP"; }

Bytes LobiManager::WriteSendData(int type, int64_t number) {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, Config::PID);
  StreamUtil::WriteLong(out, number);
  if (type == TYPE_RANKING) {
    const Array<Array<int64_t>> lists = GetScoreList();
    StreamUtil::WriteInt(out, lists ? lists.Length() : 0);
    for (int i = 0; lists && i < lists.Length(); i++) {
      const Array<int64_t>& scores = lists[i];
      StreamUtil::WriteInt(out, scores ? scores.Length() : 0);
      for (int j = 0; scores && j < scores.Length(); j++) StreamUtil::WriteLong(out, scores[j]);
    }
  }
  return out.ToByteArray();
}

void LobiManager::Open(int type, int64_t number) {
  if (!IsEnabled()) return;
  try {
    PivraBase::GetInstance()->SaveAll();
    const util::SecureString packed = util::IntentUtil::PackSendData(WriteSendData(type, number));
    native::PivraPlugin::LaunchLobi(packed, type, number);
  } catch (const Exception& error) {
    Log::Info("LobiManager: Open Lobi failed.", error);
  }
}

}  // namespace pivra::morla::system::lobi
