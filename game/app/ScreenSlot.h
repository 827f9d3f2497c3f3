// One owning slot of the application state. The slot remembers how to
// delete what it holds when the object is stored, so the record and the
// shutdown code need no complete type for screens declared only forward.
#pragma once

template <class T>
class CScreenSlot {
 public:
  CScreenSlot() = default;
  CScreenSlot(const CScreenSlot&) = delete;
  CScreenSlot& operator=(const CScreenSlot&) = delete;
  // Nothing is deleted at process exit: ShutDown empties the slots in order.
  ~CScreenSlot() = default;

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }

  // Deletes the held object, then holds `object` (may be null). Returns it.
  T* Replace(T* object) {
    Delete();
    m_object = object;
    m_delete = object ? &DeleteAs : nullptr;
    return object;
  }
  // Deletes the held object and empties the slot; nothing for an empty one.
  // The slot is emptied first, so code run by the destructor sees it empty.
  void Delete() {
    T* object = m_object;
    void (*deleter)(T*) = m_delete;
    m_object = nullptr;
    m_delete = nullptr;
    if (object && deleter) deleter(object);
  }
  // Hands the object over without deleting it; the slot is empty afterwards.
  T* Release() {
    T* object = m_object;
    m_object = nullptr;
    m_delete = nullptr;
    return object;
  }

 private:
  static void DeleteAs(T* object) { delete object; }

  T* m_object = nullptr;
  void (*m_delete)(T*) = nullptr;
};
