// One owning slot of the application state, and the way screens open one
// another through it without including each other.
//
// Opening a screen (the old one in the slot is deleted, a new one made, then
// activated):
//     if (CScreen* menu = g_appState.mainMenu.NewScreen()) menu->Activate();
// A screen that is made once and then reused (help contents, common options):
//     if (CScreen* help = g_appState.helpContents.ScreenOrNew()) help->Activate();
// The library that defines a slot's screen registers how to make it at
// start-up (RegisterGameScreens, RegisterMenuScreens, RegisterOnlineScreens):
//     g_appState.mainMenu.SetFactory(&MakeScreen<CMainMenuScreen>);
// Both return null when no factory is registered or memory ran out. Inside
// its own library a screen may still Replace(new X(...)) a slot directly.
//
// The slot remembers how to delete what it holds (and how to see it as a
// screen) when it first meets the complete type, so the record and the
// shutdown code need no complete type for screens declared only forward.
#pragma once

#include <new>
#include <type_traits>

class CScreen;

template <class T>
class CScreenSlot {
 public:
  using Factory = T* (*)();

  CScreenSlot() = default;
  CScreenSlot(const CScreenSlot&) = delete;
  CScreenSlot& operator=(const CScreenSlot&) = delete;
  // Nothing is deleted at process exit: ShutDown empties the slots in order.
  ~CScreenSlot() = default;

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  // The held object as a screen; null when empty or not a screen.
  CScreen* GetScreen() const { return m_object && m_asScreen ? m_asScreen(m_object) : nullptr; }

  // How NewScreen makes the slot's object; null removes the factory.
  void SetFactory(Factory make) {
    Learn();
    m_make = make;
  }
  bool HasFactory() const { return m_make != nullptr; }

  // Deletes the held object, then holds a new one from the factory.
  CScreen* NewScreen() {
    Delete();
    m_object = m_make ? m_make() : nullptr;
    return GetScreen();
  }
  // The held screen, made by the factory only while the slot is empty.
  CScreen* ScreenOrNew() { return m_object ? GetScreen() : NewScreen(); }

  // Deletes the held object, then holds `object` (may be null). Returns it.
  T* Replace(T* object) {
    Delete();
    Learn();
    m_object = object;
    return object;
  }
  // Deletes the held object and empties the slot; nothing for an empty one.
  // The slot is emptied first, so code run by the destructor sees it empty.
  void Delete() {
    T* object = m_object;
    m_object = nullptr;
    if (object && m_delete) m_delete(object);
  }
  // Hands the object over without deleting it; the slot is empty afterwards.
  T* Release() {
    T* object = m_object;
    m_object = nullptr;
    return object;
  }

 private:
  // Instantiated only where T is complete (Replace, SetFactory).
  void Learn() {
    m_delete = &DeleteAs;
    if constexpr (std::is_convertible_v<T*, CScreen*>) m_asScreen = &AsScreen;
  }
  static void DeleteAs(T* object) { delete object; }
  static CScreen* AsScreen(T* object) { return object; }

  T* m_object = nullptr;
  Factory m_make = nullptr;
  void (*m_delete)(T*) = nullptr;
  CScreen* (*m_asScreen)(T*) = nullptr;
};

// The usual factory: a screen made with its default constructor, or null
// when out of memory.
template <class S>
S* MakeScreen() {
  return new (std::nothrow) S();
}
