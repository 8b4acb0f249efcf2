#include <gtest/gtest.h>

#include "framework/foundation/device/MorlaUtil.h"
#include "framework/foundation/text/Extensions.h"
#include "framework/unreached/reflection/FieldInitializer.h"
#include "framework/unreached/reflection/PivraFrameworkFieldAttribute.h"
#include "framework/unreached/reflection/ReflectionUtil.h"
#include "framework/unreached/scene/InterfaceBase.h"
#include "tests/support/MachineTest.h"

using pivra::morla::lurro::InterfaceBase;
using pivra::morla::lurro::PivraFrameworkFieldAttribute;
using pivra::morla::scene::SceneObject;
using pivra::morla::util::Extensions;
using pivra::morla::util::FieldInitializer;
using pivra::morla::util::MethodInfo;
using pivra::morla::util::Module;
using pivra::morla::util::PropertyInfo;
using pivra::morla::util::ReflectionUtil;

namespace {

// A belt with a size property and no field of that name; some statics for the snapshots.
struct Belt : Shareable {
  static inline int weight_ = 5;
  static inline Array<int> plates_{1, 2};
  static inline String holder_;
  int size = 0;
  int Size() const { return size; }
  int Polish(int times) { return size * times; }
};
enum class Style { Technical, Brawler, HighFlyer };

void RegisterBelts() {
  static bool done = false;
  if (std::exchange(done, true)) return;
  auto& module = Module::Register("Mod");
  module.AddType<Ref<Belt>>("quilmar.Belt")
      .StaticField("weight_", &Belt::weight_)
      .StaticField("plates_", &Belt::plates_)
      .StaticField("holder_", &Belt::holder_)
      .Add(PropertyInfo{{"Size"},
                        typeid(int),
                        [](const Object& belt) { return Object(belt.As<Ref<Belt>>()->Size()); },
                        [](const Object& belt, const Object& value) {
                          belt.As<Ref<Belt>>()->size = value.As<int>();
                        }})
      .Add(MethodInfo{{"Open", true},
                      {},
                      [](const Object&, const Array<Object>&) { return Object(String("opened")); }})
      .Add(MethodInfo{{"Polish"}, {typeid(int)}, [](const Object& belt, const Array<Object>& args) {
                        return Object(belt.As<Ref<Belt>>()->Polish(args[0].As<int>()));
                      }});
  module.AddType("quilmar.Belt+Plate");
  module.AddType("quilmar.Style").Enumeration<Style>();
  Module::Register("quilmar");
}

TEST(ReflectionUtil, FindsTypesAndMembersByName) {
  RegisterBelts();
  EXPECT_EQ(ReflectionUtil::GetType("[Mod] quilmar.Belt").Name, "Belt");
  EXPECT_EQ(ReflectionUtil::GetType("[Mod]quilmar.Belt.Plate").FullName, "quilmar.Belt+Plate");
  EXPECT_EQ(ReflectionUtil::Invoke<String>("[Mod] quilmar.Belt", "Open()"), "opened");
  const auto belt = MakeRef<Belt>();
  ReflectionUtil::SetValue(belt, "Size", 3);
  EXPECT_EQ(belt->size, 3);
  EXPECT_EQ(ReflectionUtil::GetValue<int>(belt, "Size"), 3);
  EXPECT_EQ(ReflectionUtil::Invoke<int>(belt, "Polish", Array<Object>{2}), 6);
  EXPECT_THROW(ReflectionUtil::Invoke<String>(belt, "Polish", Array<Object>{2}),
               InvalidCastException);

  const auto message = [](const auto& lookUp) {
    try {
      lookUp();
    } catch (const Exception& error) {
      return error.Message();
    }
    return String("no error");
  };
  EXPECT_EQ(message([] { ReflectionUtil::GetMethod("[Mod] quilmar.Belt", "Shine"); }),
            "メソッド名が見つかりません:quilmar.Belt.Shine");
  EXPECT_EQ(message([] { ReflectionUtil::GetField("[Mod] quilmar.Belt", "gold"); }),
            "フィールド名が見つかりません:quilmar.Belt.gold");
  EXPECT_EQ(message([] { ReflectionUtil::GetType("quilmar.Ring"); }),
            "クラスが見つかりません:quilmar.Ring");
  EXPECT_EQ(message([] { ReflectionUtil::GetType("nowhere.Ring"); }),
            "DLLが見つかりません:nowhere");
  EXPECT_THROW(ReflectionUtil::GetType("Ring"), ArgumentException);
  EXPECT_EQ(ReflectionUtil::GetEnum("[Mod] quilmar.Style", 2).As<Style>(), Style::HighFlyer);
}

TEST(FieldInitializer, SnapshotsOfOneObject) {
  RegisterBelts();
  auto& type = ReflectionUtil::GetType("[Mod] quilmar.Belt");
  if (type.Fields.size() == 3) type.Field("size", &Belt::size);
  const auto belt = MakeRef<Belt>();
  belt->size = 4;
  EXPECT_FALSE(FieldInitializer::IsBackupFields(belt));
  FieldInitializer::Execute(belt);
  belt->size = 8;
  FieldInitializer::Execute(belt);
  EXPECT_EQ(belt->size, 4);
  EXPECT_FALSE(FieldInitializer::IsBackupFields(Object()));
}

TEST(FieldInitializer, PutsBackWhatChanged) {
  RegisterBelts();
  const auto& type = ReflectionUtil::GetType("[Mod] quilmar.Belt");
  FieldInitializer::Execute(type);
  EXPECT_TRUE(FieldInitializer::IsBackupFields(type));
  const Array<int> plates = Belt::plates_;
  Belt::weight_ = 6;
  Belt::plates_[1] = 3;
  Belt::holder_ = "Rocco";

  FieldInitializer::Execute(type);
  EXPECT_EQ(Belt::weight_, 5);
  EXPECT_TRUE(Belt::plates_.SameElements({1, 2}));
  EXPECT_NE(Belt::plates_, plates);  // a copy of its own, so that the next change spares it
  EXPECT_FALSE(Belt::holder_);
  Belt::plates_[0] = 9;
  FieldInitializer::RestoreFields(type);
  EXPECT_EQ(Belt::plates_[0], 1);
}

TEST(Extensions, FixedPlacesAreCutNotRounded) {
  EXPECT_EQ(Extensions::ToString(3.14159, 3, 2), "  3.14");
  EXPECT_EQ(Extensions::ToString(12.5, 3, 2), " 12.50");
  EXPECT_EQ(Extensions::ToString(7.9, 2, 0), " 7");
  EXPECT_EQ(Extensions::GetDecimals(-2.75), -0.75);
}

// A service of the framework with a tuning value and a pushed field.
class PivraSoundInterface : public InterfaceBase<PivraSoundInterface> {
 public:
  static void Register() {
    static const PivraFrameworkFieldAttribute ON_CREATE("Sound", "Channels", false, true);
    Module::Register("pivra")
        .AddType<Ref<PivraSoundInterface>>("pivra.framework.PivraSoundInterface")
        .Field("speed", &PivraSoundInterface::speed, false)
        .Field("count_", &PivraSoundInterface::count_, false)
        .Mark(ON_CREATE)
        .Add(PropertyInfo{
            {"Count"}, typeid(int), nullptr, [](const Object& self, const Object& value) {
              self.As<Ref<PivraSoundInterface>>()->Count = value.As<int>();
            }});
  }
  void Awake() override {
    awakened++;
    OnCreate();
  }

  float speed = 1;
  int count_ = 4;
  int Count = 0;
  int awakened = 0;
};

class Services : public test::MachineTest {};

TEST_F(Services, LiveOnTheirOwnSceneObject) {
  PivraSoundInterface::Register();
  EXPECT_EQ(PivraSoundInterface::Name(), "Sound");
  EXPECT_FALSE(PivraSoundInterface::Exist());
  const Ref<SceneObject> object = PivraSoundInterface::Instantiate();
  EXPECT_EQ(PivraSoundInterface::Instantiate(), object);
  EXPECT_EQ(object->LiveComponents(), 1);
  EXPECT_EQ(object->GetParent()->Name, "PivraFramework");
  const Ref<PivraSoundInterface> sound = PivraSoundInterface::GetInstance();
  EXPECT_EQ(sound->awakened, 1);
  EXPECT_EQ(sound->Count, 4);  // pushed when made
  SceneObject::Destroy(object);
  EXPECT_FALSE(PivraSoundInterface::GetInstance());
}

TEST_F(Services, TakeTuningFromTextAndSkipBadLines) {
  PivraSoundInterface::Register();
  const Ref<PivraSoundInterface> sound =
      PivraSoundInterface::Instantiate()->GetComponent<PivraSoundInterface>();
  const auto& type = ReflectionUtil::GetType("pivra.framework.PivraSoundInterface");
  pivra::morla::lurro::InterfaceSupport::ApplySerializedText(
      type, sound, " speed = 1,000.5 \nno equals sign\ncount_=x\nvolume=3\ncount_ = 9\n");
  EXPECT_EQ(sound->speed, 1000.5f);
  EXPECT_EQ(sound->count_, 9);
  // The line without "=", the number that is none, the unknown field and the empty last line.
  EXPECT_EQ(TakeErrors().size(), 4u);
  SceneObject::Destroy(SceneObject::Find("Sound"));
}

}  // namespace

namespace {

TEST(MorlaUtil, ComparesVersionsPartByPart) {
  using pivra::morla::util::MorlaUtil;
  for (const char* older : {"2018.1.0", "2021.3.11", "2021.3", "5.6.4", "2021.3.11.9"}) {
    EXPECT_TRUE(MorlaUtil::CheckMorlaVersion(older)) << older;
  }
  for (const char* newer : {"2021.3.12", "2022.1.0"}) {
    EXPECT_FALSE(MorlaUtil::CheckMorlaVersion(newer)) << newer;
  }
  EXPECT_THROW(MorlaUtil::CheckMorlaVersion("v2021"), FormatException);
}

}  // namespace
