/*
 * Wraps OpenSSL for hashing, Base64, random bytes and authenticated encryption. Seal and Unseal
 * both go through RunGcm, which derives the key from the secret and runs the cipher in either
 * direction. What Seal joins together, Unseal cuts apart by the same two sizes, so changing either
 * makes stored data unreadable.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace ember {
namespace {

// This is the nonce length OpenSSL assumes for GCM, so RunGcm need not set it; another size would
// have to be set there.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* ConstBytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

enum class Direction { Decrypt, Encrypt };

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> RunGcm(Direction direction, std::string_view secret, std::string_view nonce,
                                  std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool encrypt = direction == Direction::Encrypt;
  // Hashing turns a secret of any length into the 32 bytes that AES-256 needs. The prefix is part
  // of the key, so another wording could not open what is already sealed.
  const std::string key = Sha256("emberwake sealing key:" + std::string(secret));
  std::string output(input.size(), '\0');
  int size = 0;
  // The steps depend on their order. When decrypting, the expected tag must be set before the
  // final call, which fails on a mismatch; when encrypting, the tag exists only after it.
  const bool done =
      cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, ConstBytes(key), ConstBytes(nonce), encrypt) &&
      EVP_CipherUpdate(cipher, Bytes(output), &size, ConstBytes(input), static_cast<int>(input.size())) &&
      (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
      EVP_CipherFinal_ex(cipher, Bytes(output) + size, &size) &&
      (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
  return done ? std::optional(output) : std::nullopt;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(ConstBytes(bytes), bytes.size(), Bytes(digest));
  return digest;
}

std::string Base64(std::string_view bytes) {
  // Every three bytes begun give four characters, and EVP_EncodeBlock adds a closing zero: 5 bytes
  // need 9, of which the resize keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), ConstBytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes to be had");
  return bytes;
}

std::string Seal(std::string_view secret, std::string_view plain) {
  const std::string nonce = RandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const auto cipherText = RunGcm(Direction::Encrypt, secret, nonce, plain, tag);
  if (!cipherText) throw std::runtime_error("Encryption failed");
  return nonce + *cipherText + tag;
}

std::optional<std::string> Unseal(std::string_view secret, std::string_view sealed) {
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  std::string tag(sealed.substr(sealed.size() - kTagSize));
  sealed.remove_suffix(kTagSize);
  return RunGcm(Direction::Decrypt, secret, sealed.substr(0, kNonceSize), sealed.substr(kNonceSize), tag);
}

}  // namespace ember
