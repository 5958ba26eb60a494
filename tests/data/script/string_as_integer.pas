// A string read as an integer is -1 when it is not a number; StrToInt gives 0.
var i: Integer;
begin
  i := '12' + '3';
  PrintI(i);
  i := 'abc';
  PrintI(i);
  PrintI(StrToInt('abc'));
  PrintI(StrToInt(' -$10'));
  PrintR(StrToFloat('2.5e1'));
  PrintR(StrToFloat('1e999'));
end.
// expect: 123
// expect: -1
// expect: 0
// expect: -16
// expect: 25
// expect: 0
