#pragma once

#include <map>
#include <vector>

#include "framework/unreached/reflection/TypeInfo.h"

namespace pivra::morla::util {

// Snapshots of the simple fields (numbers, bools, texts and arrays of them) of a type's statics
// or of one object, to put back later whatever has changed since, saying so in the log. This is
// how static state returns to its start-up values.
class FieldInitializer {
 public:
  // One saved field. An array is a copy of its own, made when the snapshot was taken.
  struct Data {
    String name_;
    std::type_index type_ = typeid(void);
    Object value_;
  };

  // Replaces an earlier snapshot; nothing for none.
  static void BackupFields(const Object& obj);
  static void BackupFields(const TypeInfo& type);
  // Nothing without a snapshot.
  static void RestoreFields(const Object& obj);
  static void RestoreFields(const TypeInfo& type);
  static bool IsBackupFields(const Object& obj);
  static bool IsBackupFields(const TypeInfo& type);
  // Restores when there is a snapshot, and takes one otherwise.
  static void Execute(const Object& obj);
  static void Execute(const TypeInfo& type);

  // The same for every type of the game's main assembly.
  static void BackupAllFields();
  static void RestoreAllFields();
  static void ExecuteAll();
  static bool IsBackupAllFields() { return backupAssembly_; }

 private:
  static inline bool backupAssembly_ = false;
  static inline std::map<const TypeInfo*, std::vector<Data>> staticFields_;
  // The objects stay alive for as long as their snapshot.
  static inline std::vector<std::pair<Object, std::vector<Data>>> instanceFields_;
};

}  // namespace pivra::morla::util
