<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN" "http://www.w3.org/TR/REC-html40/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">
<title>Screener</title>
</head>
<body>
<table><tr>
<th>Symbol</th>
<th>Company</th>
<th>Price</th>
</tr></table>
<p>Go To page 1</p>
<table border="1">
<tr>
<td>XFFH</td>
<td>Alpine Materials Inc.</td>
<td>2.67</td>
<td>&nbsp;</td>
<td>-0.02</td>
<td>-0.74%</td>
<td>7,565,419</td>
<td>20,199,668</td>
<td><a href="http://127.0.0.1:33079/n/XFFH.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>PLMJ</td>
<td>Keystone Systems Inc.</td>
<td>132.82</td>
<td>&nbsp;</td>
<td>-3.85</td>
<td>-2.89%</td>
<td>8,812,594</td>
<td>1,170,488,735</td>
<td><a href="http://127.0.0.1:33079/n/PLMJ.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>MUG</td>
<td>Orion Media Inc.</td>
<td>103.07</td>
<td>&nbsp;</td>
<td>+2.21</td>
<td>+2.14%</td>
<td>3,753,329</td>
<td>386,855,620</td>
<td><a href="http://127.0.0.1:33079/n/MUG.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>KCSD</td>
<td>Juniper Materials Inc.</td>
<td>180.41</td>
<td>&nbsp;</td>
<td>-4.55</td>
<td>-2.52%</td>
<td>2,764,326</td>
<td>498,712,053</td>
<td><a href="http://127.0.0.1:33079/n/KCSD.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>DFD</td>
<td>Orion Foods Inc.</td>
<td>55.88</td>
<td>&nbsp;</td>
<td>-4.18</td>
<td>-7.48%</td>
<td>7,973,418</td>
<td>445,554,597</td>
<td><a href="http://127.0.0.1:33079/n/DFD.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>HEET</td>
<td>Cedar Media Inc.</td>
<td>102.47</td>
<td>&nbsp;</td>
<td>-2.73</td>
<td>-2.66%</td>
<td>6,434,593</td>
<td>659,352,744</td>
<td><a href="http://127.0.0.1:33079/n/HEET.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>LHT</td>
<td>Ember Holdings Inc.</td>
<td>158.26</td>
<td>&nbsp;</td>
<td>-3.94</td>
<td>-2.48%</td>
<td>4,045,951</td>
<td>640,312,205</td>
<td><a href="http://127.0.0.1:33079/n/LHT.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>NTO</td>
<td>Meridian Energy Inc.</td>
<td>165.92</td>
<td>&nbsp;</td>
<td>+0.83</td>
<td>+0.50%</td>
<td>4,494,020</td>
<td>745,647,798</td>
<td><a href="http://127.0.0.1:33079/n/NTO.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>BZM</td>
<td>Beacon Bancorp Inc.</td>
<td>88.50</td>
<td>&nbsp;</td>
<td>+1.84</td>
<td>+2.07%</td>
<td>8,537,555</td>
<td>755,573,617</td>
<td><a href="http://127.0.0.1:33079/n/BZM.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>VRQL</td>
<td>Beacon Retail Inc.</td>
<td>52.51</td>
<td>&nbsp;</td>
<td>-0.94</td>
<td>-1.79%</td>
<td>6,338,540</td>
<td>332,836,735</td>
<td><a href="http://127.0.0.1:33079/n/VRQL.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>ZOKT</td>
<td>Orion Motors Inc.</td>
<td>63.91</td>
<td>&nbsp;</td>
<td>-2.10</td>
<td>-3.28%</td>
<td>6,934,708</td>
<td>443,197,188</td>
<td><a href="http://127.0.0.1:33079/n/ZOKT.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>MMS</td>
<td>Pioneer Systems Inc.</td>
<td>54.40</td>
<td>&nbsp;</td>
<td>+2.69</td>
<td>+4.94%</td>
<td>1,779,334</td>
<td>96,795,769</td>
<td><a href="http://127.0.0.1:33079/n/MMS.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>BAD</td>
<td>Delta Systems Inc.</td>
<td>167.34</td>
<td>&nbsp;</td>
<td>-1.36</td>
<td>-0.81%</td>
<td>27,861</td>
<td>4,662,259</td>
<td><a href="http://127.0.0.1:33079/n/BAD.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>PWP</td>
<td>Falcon Pharma Inc.</td>
<td>96.54</td>
<td>&nbsp;</td>
<td>+3.19</td>
<td>+3.30%</td>
<td>1,722,427</td>
<td>166,283,102</td>
<td><a href="http://127.0.0.1:33079/n/PWP.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>NCI</td>
<td>Pioneer Bancorp Inc.</td>
<td>140.85</td>
<td>&nbsp;</td>
<td>+2.88</td>
<td>+2.04%</td>
<td>3,539,661</td>
<td>498,561,251</td>
<td><a href="http://127.0.0.1:33079/n/NCI.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>PRY</td>
<td>Ember Motors Inc.</td>
<td>138.45</td>
<td>&nbsp;</td>
<td>-2.15</td>
<td>-1.55%</td>
<td>4,215,697</td>
<td>583,663,249</td>
<td><a href="http://127.0.0.1:33079/n/PRY.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>UIJ</td>
<td>Beacon Motors Inc.</td>
<td>174.38</td>
<td>&nbsp;</td>
<td>-2.86</td>
<td>-1.64%</td>
<td>2,381,644</td>
<td>415,311,080</td>
<td><a href="http://127.0.0.1:33079/n/UIJ.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>NGTQ</td>
<td>Cedar Materials Inc.</td>
<td>168.62</td>
<td>&nbsp;</td>
<td>+2.39</td>
<td>+1.41%</td>
<td>2,520,232</td>
<td>424,961,519</td>
<td><a href="http://127.0.0.1:33079/n/NGTQ.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>KYQ</td>
<td>Lumen Media Inc.</td>
<td>183.94</td>
<td>&nbsp;</td>
<td>-2.61</td>
<td>-1.41%</td>
<td>488,115</td>
<td>89,783,873</td>
<td><a href="http://127.0.0.1:33079/n/KYQ.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
<tr>
<td>MAMR</td>
<td>Alpine Foods Inc.</td>
<td>119.84</td>
<td>&nbsp;</td>
<td>-4.42</td>
<td>-3.68%</td>
<td>5,788,188</td>
<td>693,656,449</td>
<td><a href="http://127.0.0.1:33079/n/MAMR.html"><img src="/img/icon_news.gif" border="0"></a></td>
</tr>
</table>
<p>Click Here for the full list</p>
</body>
</html>
