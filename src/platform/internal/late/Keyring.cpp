// The keyring library's functions that the program calls, with those of its object system, opened late.
#include <cstdarg>

#include <libsecret/secret.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& KeyringLibrary() {
    static LateLibrary library(
        "libsecret-1.so.0",
        {"secret_attributes_buildv", "g_hash_table_unref", "secret_service_get_sync", "secret_password_lookupv_sync",
         "secret_password_storev_sync", "secret_password_clearv_sync", "secret_password_free", "g_cancellable_new",
         "g_cancellable_cancel", "g_object_unref", "g_error_free"});
    return library;
}

}  // namespace seoga

using seoga::KeyringLibrary;

namespace {

/// The attributes given as name and value pairs up to a null, as the keyring's functions of many arguments take them.
GHashTable* Attributes(const SecretSchema* a_pSchema, std::va_list a_values) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), secret_attributes_buildv);
    return real(a_pSchema, a_values);
}

void Release(GHashTable* a_pTable) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), g_hash_table_unref);
    real(a_pTable);
}

/// A function of many arguments as its form with a table: the call gets the attributes as a table, released after it;
/// attributes that make no table give the failure.
template <class Result, class Call>
Result WithAttributes(const SecretSchema* a_pSchema, std::va_list a_values, Result a_failure, Call a_call) {
    GHashTable* attributes = Attributes(a_pSchema, a_values);
    if (!attributes) return a_failure;
    const Result result = a_call(attributes);
    Release(attributes);
    return result;
}

}  // namespace

extern "C" {

SecretService* secret_service_get_sync(SecretServiceFlags a_flags, GCancellable* a_pCancel, GError** a_pError) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), secret_service_get_sync);
    return real(a_flags, a_pCancel, a_pError);
}

gchar* secret_password_lookup_sync(const SecretSchema* a_pSchema, GCancellable* a_pCancel, GError** a_pError, ...) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), secret_password_lookupv_sync);
    std::va_list values;
    va_start(values, a_pError);
    gchar* const password = WithAttributes(a_pSchema, values, static_cast<gchar*>(nullptr), [&](GHashTable* a_pTable) {
        return real(a_pSchema, a_pTable, a_pCancel, a_pError);
    });
    va_end(values);
    return password;
}

gboolean secret_password_store_sync(const SecretSchema* a_pSchema, const gchar* a_strCollection,
                                    const gchar* a_strLabel, const gchar* a_strPassword, GCancellable* a_pCancel,
                                    GError** a_pError, ...) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), secret_password_storev_sync);
    std::va_list values;
    va_start(values, a_pError);
    const gboolean stored = WithAttributes(a_pSchema, values, gboolean(FALSE), [&](GHashTable* a_pTable) {
        return real(a_pSchema, a_pTable, a_strCollection, a_strLabel, a_strPassword, a_pCancel, a_pError);
    });
    va_end(values);
    return stored;
}

gboolean secret_password_clear_sync(const SecretSchema* a_pSchema, GCancellable* a_pCancel, GError** a_pError, ...) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), secret_password_clearv_sync);
    std::va_list values;
    va_start(values, a_pError);
    const gboolean cleared = WithAttributes(a_pSchema, values, gboolean(FALSE), [&](GHashTable* a_pTable) {
        return real(a_pSchema, a_pTable, a_pCancel, a_pError);
    });
    va_end(values);
    return cleared;
}

void secret_password_free(gchar* a_strPassword) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), secret_password_free);
    real(a_strPassword);
}

GCancellable* g_cancellable_new() {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), g_cancellable_new);
    return real();
}

void g_cancellable_cancel(GCancellable* a_pCancel) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), g_cancellable_cancel);
    real(a_pCancel);
}

void g_object_unref(gpointer a_pObject) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), g_object_unref);
    real(a_pObject);
}

void g_error_free(GError* a_pError) {
    SEOGA_LATE_FUNCTION(KeyringLibrary(), g_error_free);
    real(a_pError);
}

}  // extern "C"
