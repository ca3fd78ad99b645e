#pragma once
// A certificate and its key for https servers on the loopback address, made for the tests alone: the
// client of a test trusts it and nothing else, and nothing outside the tests ever does.
namespace harness {

inline constexpr const char* LoopbackCertificatePem = R"(-----BEGIN CERTIFICATE-----
MIIBrDCCAVGgAwIBAgIUEymdw+QEi/dkvShISjMaBkS6aMowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIxNDA4MTcxNVoYDzIxMjYxMTIw
MDgxNzE1WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQoY54y/dGPf6G9B8tpprbcddhRp4Mg72eVUTipT/x28hI2kE/XvOba
7YQKXPFWTRn96er33z+YNZ2V/b24Pb8Lo38wfTAdBgNVHQ4EFgQUGLAYANBTA7bn
YqaoOajV/AomUeYwHwYDVR0jBBgwFoAUGLAYANBTA7bnYqaoOajV/AomUeYwGgYD
VR0RBBMwEYcEfwAAAYIJbG9jYWxob3N0MA8GA1UdEwEB/wQFMAMBAf8wDgYDVR0P
AQH/BAQDAgKEMAoGCCqGSM49BAMCA0kAMEYCIQDLIHU5DjIaJqCT40afBWxQvONj
x+PfbUMYbvPjMCf3UgIhAK6O1FluPKAa2AAgvwGncuY8OH3InsyM1kQRvnzmDrLo
-----END CERTIFICATE-----
)";

inline constexpr const char* LoopbackKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg5FjcTOxAZ+xtkYSe
jdRxgibMcEJiVr7UlNbxbklIM6OhRANCAAQoY54y/dGPf6G9B8tpprbcddhRp4Mg
72eVUTipT/x28hI2kE/XvOba7YQKXPFWTRn96er33z+YNZ2V/b24Pb8L
-----END PRIVATE KEY-----
)";

// A second certificate for the same names, which no client of the tests trusts: a server that shows it
// plays a site whose certificate is refused.
inline constexpr const char* UntrustedCertificatePem = R"(-----BEGIN CERTIFICATE-----
MIIBmzCCAUGgAwIBAgIUfT4S6C3qE8+3I7xNW3SUPAKIEcswCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIxNTAxMzEwN1oYDzIxMjYxMTIx
MDEzMTA3WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATnrfcu6T0sCYS2UZlKeTKp+cLZiSp0dWyEnN0X0xbD0Wne/ACN28Nt
1Vnzs1Og0QkzufYGd0MuPGiXBuXrurmdo28wbTAdBgNVHQ4EFgQUaxXn11jxCB5e
+gz9616FPWxn5wEwHwYDVR0jBBgwFoAUaxXn11jxCB5e+gz9616FPWxn5wEwDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI
zj0EAwIDSAAwRQIgPaSqjumwzdziQevbEwfTljXzAdHZewGJ61PNjEty4DcCIQDZ
b3E/P75V3djgpTT/vlM7CdDII/qKQCdFaM9Ah4pP6Q==
-----END CERTIFICATE-----
)";

inline constexpr const char* UntrustedKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgZgxqi2n+UUV6brrm
feCWau31/HPdp4VM1jqwpkDxFVKhRANCAATnrfcu6T0sCYS2UZlKeTKp+cLZiSp0
dWyEnN0X0xbD0Wne/ACN28Nt1Vnzs1Og0QkzufYGd0MuPGiXBuXrurmd
-----END PRIVATE KEY-----
)";

}  // namespace harness
